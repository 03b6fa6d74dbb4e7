/*
 * Measures how spheres, capsules and boxes lie to one another and sweeps one towards another.
 * Separate orders the two shapes by kind and picks a method: a sphere is measured by clamping its
 * centre to the target's inner box, a capsule by searching its axis for the nearest sphere, and
 * two boxes by comparing their shadows along candidate axes. Sweep calls Separate repeatedly,
 * moving forward by what the answer allows.
 */
#include "engine/physics/Convex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kTouching = 1e-3f;  // metres at which a sweep has arrived
constexpr int kCapsuleHalvings = 14;
constexpr int kMaxSweepSteps = 32;

Separation FromSphere(Vec3 center, float radius, const Convex& target) {
    const bool turned = target.kind != Convex::Kind::Sphere;
    const Vec3 offset = center - target.center;
    const Vec3 local = turned ? glm::conjugate(target.rotation) * offset : offset;
    const Vec3 outside = local - glm::clamp(local, -target.halfExtents, target.halfExtents);

    float distance = glm::length(outside);
    Vec3 normal{0};
    if (distance > kTiny) {
        normal = outside / distance;
    } else {  // inside: leave by the nearest face
        const Vec3 depth = target.halfExtents - glm::abs(local);
        const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : (depth.z <= depth.y ? 2 : 1);
        normal[axis] = local[axis] < 0 ? -1.0f : 1.0f;
        distance = -depth[axis];
    }
    if (turned) normal = target.rotation * normal;
    // The target's rounding comes off only now. A sphere of radius 0.5 at x = 3 beside one of
    // radius 1 at x = 0 has 3 - 1 = 2 here, which makes a gap of 1.5 and a point at x = 1.
    distance -= target.radius;
    return {distance - radius, normal, center - normal * distance};
}

/// The distance to a convex target is convex along the capsule's axis, so halving finds the nearest of its spheres.
Separation FromCapsule(const Convex& capsule, const Convex& target) {
    const Vec3 axis = capsule.rotation * Vec3(0, capsule.halfExtents.y, 0);
    const auto at = [&](float along) { return FromSphere(capsule.center + axis * along, capsule.radius, target); };

    Separation nearest = at(-1);
    // This product is the slope of the distance along the axis. If the distance does not fall from
    // the low end onwards, that end is nearest, as for an upright capsule on a floor.
    if (glm::dot(nearest.normal, axis) >= 0) return nearest;
    float low = -1;
    float high = 1;
    for (int i = 0; i < kCapsuleHalvings; ++i) {
        const float middle = (low + high) / 2;
        nearest = at(middle);
        const float slope = glm::dot(nearest.normal, axis);
        if (std::abs(slope) < kTiny) break;
        (slope < 0 ? low : high) = middle;
    }
    return nearest;
}

/// The widest gap along the fifteen axes that can separate two boxes.
Separation BetweenBoxes(const Convex& box, const Convex& target) {
    const glm::mat3 ours = glm::mat3_cast(box.rotation);
    const glm::mat3 theirs = glm::mat3_cast(target.rotation);
    Separation widest{std::numeric_limits<float>::lowest(), {0, 1, 0}, FromSphere(box.center, 0, target).point};
    const auto tryAxis = [&](Vec3 axis) {
        const float length = glm::length(axis);
        // The cross product of unit edges is as long as the sine of their angle; near zero its
        // direction is mostly rounding error.
        if (length < kTouching) return;  // parallel edges
        axis /= length;
        const float apart = glm::dot(box.center - target.center, axis);
        // Half the shadow of a box is the axis in the box's own space, made positive, times its
        // half extents. Unit boxes with centres 3 m apart along x leave 3 - 0.5 - 0.5 = 2.
        const float gap = std::abs(apart) - glm::dot(glm::abs(axis * ours), box.halfExtents) -
                          glm::dot(glm::abs(axis * theirs), target.halfExtents);
        if (gap <= widest.distance) return;
        widest.distance = gap;
        widest.normal = apart < 0 ? -axis : axis;
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(ours[i]);
        tryAxis(theirs[i]);
        for (int j = 0; j < 3; ++j) tryAxis(glm::cross(ours[i], theirs[j]));
    }
    return widest;
}

}  // namespace

Convex Convex::Sphere(Vec3 center, float radius) {
    return {Kind::Sphere, center, Quat(1, 0, 0, 0), Vec3(0), radius};
}

Convex Convex::Capsule(Vec3 center, Quat rotation, float radius, float height) {
    // With a height of 2 and a radius of 0.5 the axis reaches 0.5 either way; a capsule no taller
    // than its two caps measures as a sphere.
    return {Kind::Capsule, center, rotation, Vec3(0, std::max(height / 2 - radius, 0.0f), 0), radius};
}

Convex Convex::Box(Vec3 center, Quat rotation, Vec3 halfExtents) {
    return {Kind::Box, center, rotation, glm::abs(halfExtents), 0};
}

WorldBox Convex::Bounds() const {
    Vec3 reach(radius);
    if (kind != Kind::Sphere) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * halfExtents[i];
    }
    return {center - reach, center + reach};
}

bool Convex::HasSizeOf(const Convex& other) const {
    return Distance(halfExtents, other.halfExtents) + std::abs(radius - other.radius) < kTouching;
}

Separation Separate(const Convex& shape, const Convex& target) {
    if (shape.kind > target.kind) {
        const Separation reversed = Separate(target, shape);
        // The reversed point lies on the shape; going along the reversed normal by the distance
        // brings it onto the target.
        return {reversed.distance, -reversed.normal, reversed.point + reversed.normal * reversed.distance};
    }
    if (shape.kind == Convex::Kind::Sphere) return FromSphere(shape.center, shape.radius, target);
    return shape.kind == Convex::Kind::Capsule ? FromCapsule(shape, target) : BetweenBoxes(shape, target);
}

// Each round advances to the plane that separates the two, which can never be too far.
std::optional<Separation> Sweep(Convex shape, Vec3 direction, float maxDistance, const Convex& target) {
    const Vec3 start = shape.center;
    float travelled = 0;
    for (int i = 0; i < kMaxSweepSteps; ++i) {
        const Separation gap = Separate(shape, target);
        if (gap.distance <= kTouching) return Separation{travelled, gap.normal, gap.point};
        const float closing = -glm::dot(direction, gap.normal);
        // The move does not bring the shape nearer to the separating plane, so there can be no
        // hit.
        if (closing <= kTiny) break;
        // Moving aslant takes longer to close a gap: 2 m at a closing rate of 0.5 allow 4 m.
        travelled += gap.distance / closing;
        if (travelled > maxDistance) break;
        shape.center = start + direction * travelled;
    }
    return std::nullopt;
}

}  // namespace engine
