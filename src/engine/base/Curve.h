#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A value over time that holds its end values outside its keys. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope{};  ///< Absent: the curve meets this key in a straight line.
    };
    std::vector<Key> keys;  ///< In order of time.

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
    float Evaluate(float time) const;
};

/// A colour over time that holds its end colours outside its keys. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  ///< In order of time.

    Color Evaluate(float time) const;
};

}  // namespace engine
