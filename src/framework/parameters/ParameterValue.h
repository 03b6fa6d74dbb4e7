#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Color.h"

namespace engine {
class Node;
struct Reader;
}  // namespace engine

namespace VeskLib {

using Vec2Int = std::array<int, 2>;
using Vec3Int = std::array<int, 3>;

template <class T>
inline constexpr bool kIsParameterArray = false;
template <class Element>
inline constexpr bool kIsParameterArray<std::vector<Element>> = true;

using ParameterVariant = std::variant<float, int, bool, std::string, engine::Color, engine::Vec2, engine::Vec3, Vec2Int,
                                      Vec3Int, std::vector<int>, std::vector<float>, std::vector<std::string>>;

/// A value of any type that a parameter can have. It is stored with its type: `{"float": 1.5}`.
struct ParameterValue : ParameterVariant {
    using ParameterVariant::ParameterVariant;

    std::string_view TypeName() const;

    void Read(const engine::Node& node, const engine::Reader& reader);
    engine::Node Write() const;
};

}  // namespace VeskLib
