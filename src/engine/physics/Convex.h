#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// A box along the world axes.
struct WorldBox {
    Vec3 min{0};
    Vec3 max{0};

    bool Touches(const WorldBox& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    WorldBox Grown(float margin) const { return {min - margin, max + margin}; }
    WorldBox Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

/// A convex volume in world space: all points within `radius` of a turned box. The box of a sphere is a point and
/// that of a capsule a stretch of its y axis, so that one distance formula serves all three kinds.
struct Convex {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};
    float radius = 0;

    static Convex Sphere(Vec3 center, float radius);
    /// `height` includes both caps.
    static Convex Capsule(Vec3 center, Quat rotation, float radius, float height);
    static Convex Box(Vec3 center, Quat rotation, Vec3 halfExtents);

    WorldBox Bounds() const;
    /// To within a millimetre.
    bool HasSizeOf(const Convex& other) const;
};

/// How a shape lies to a target.
struct Separation {
    float distance = 0;    ///< negative when they overlap
    Vec3 normal{0, 1, 0};  ///< the way to move the shape to get it away from the target
    Vec3 point{0};         ///< on the target's surface
};

/// Exact, except that between two boxes that are apart the distance may be too small (but is still positive).
Separation Separate(const Convex& shape, const Convex& target);
inline bool Overlaps(const Convex& shape, const Convex& target) {
    return Separate(shape, target).distance <= 0;
}

/// Moves `shape` along the unit `direction` until it touches `target`; the answer's distance is the way travelled,
/// which is 0 when they overlap from the start.
std::optional<Separation> Sweep(Convex shape, Vec3 direction, float maxDistance, const Convex& target);

}  // namespace engine
