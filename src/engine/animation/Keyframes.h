#pragma once

#include <vector>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"

namespace engine {

class Node;

/// `Smooth` flows through its keys and comes to rest where it turns back, so it never overshoots them.
BOOST_DEFINE_ENUM_CLASS(Interpolation, Smooth, Linear, Step)

/// Three numbers over time. Outside its keys it holds its end values.
class Keyframes {
public:
    Keyframes() = default;
    /// Reads one value, or a map from seconds to values. With a `period`, the last key leads round to the first.
    Keyframes(const Node& node, Interpolation interpolation, float period);

    bool IsEmpty() const { return m_keys.empty(); }
    /// Needs at least one key.
    Vec3 At(float seconds) const;
    void Multiply(Vec3 factor);

private:
    struct Key {
        float time;
        Vec3 value;
        Vec3 slope{0};
    };

    void CloseLoop(float period);
    void FindSlopes(bool loops);

    std::vector<Key> m_keys;
    Interpolation m_interpolation = Interpolation::Smooth;
};

}  // namespace engine
