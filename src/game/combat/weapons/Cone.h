#pragma once

#include "engine/physics/Convex.h"
#include "game/combat/weapons/IWeaponWielder.h"

namespace game {

/// A sector of the ground in front of a wielder.
struct Cone {
    Cone(const IWeaponWielder& wielder, float range, float angle)
        : apex(wielder.GetPosition()), rotation(wielder.GetRotation()), range(range), angle(angle) {}

    /// The box to search for candidates.
    engine::Convex Bounds(float halfHeight) const {
        const float halfWidth = std::sin(angle / 2 * engine::kDegToRad) * range;
        const engine::Vec3 center = apex + rotation * engine::kForward * (range / 2);
        return engine::Convex::Box(center, rotation, {halfWidth, halfHeight, range / 2});
    }
    bool Contains(engine::Vec3 point) const {
        const engine::Vec3 offset = engine::Flat(point - apex);
        return engine::Length(offset) <= range && engine::Angle(rotation * engine::kForward, offset) < angle / 2;
    }

    engine::Vec3 apex;
    engine::Quat rotation;
    float range;
    float angle;  ///< Degrees from edge to edge.
};

}  // namespace game
