#pragma once

#include <fmt/format.h>

#include "engine/assets/Node.h"
#include "engine/base/Math.h"

/// Writing the content that a floor plan stands for.
namespace game::PlanText {

/// A map, from its entries as YAML writes them between braces.
template <class... Args>
engine::Node Map(fmt::format_string<Args...> entries, Args&&... args) {
    return engine::ParseYaml("{" + fmt::format(entries, std::forward<Args>(args)...) + "}", "floor plan");
}

inline engine::Node List() {
    return {engine::Node::Kind::List};
}

/// The entries `at` and `rotate` of an object or a shape on the ground.
inline std::string Pose(engine::Vec2 place, float degrees = 0) {
    return fmt::format("at: [{}, 0, {}], rotate: {}", place.x, place.y, degrees);
}

/// The fields of a `Model` that is written on the spot.
inline engine::Node ModelOf(const engine::Node& shapes) {
    engine::Node asset(engine::Node::Kind::Map);
    asset.Set("shapes", shapes);
    engine::Node fields(engine::Node::Kind::Map);
    fields.Set("asset", asset);
    return fields;
}

/// The items of a list that the author may have left out.
inline const std::vector<engine::Node>& Listed(const engine::Node& map, std::string_view key) {
    static const engine::Node nothing;
    const engine::Node* list = map.Find(key);
    return (list ? *list : nothing).Items();
}

}  // namespace game::PlanText
