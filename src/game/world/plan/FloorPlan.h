#pragma once

#include "engine/assets/Blueprint.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns a world's map into pieces of the building kit: floors, walls, doorways, rooms with linked waypoints,
/// barricades with their spawners, sections with their build circles, and a field that keeps clear of them all.
/// See docs/content/worlds.md.
class FloorPlan : public engine::Component, public engine::Blueprint {
public:
    engine::Node Expand(const engine::Node& fields) const override;

    DESCRIBE(FloorPlan, ())
};

}  // namespace game
