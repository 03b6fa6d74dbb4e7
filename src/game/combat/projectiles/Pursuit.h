#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace game {

/// One frame of a projectile's way to a point.
struct PursuitStep {
    engine::Vec3 heading;  ///< Not of unit length.
    bool arrived;
};

/// Moves the object towards the point at that speed, never past it.
inline PursuitStep Pursue(engine::Object& object, engine::Vec3 point, float speed) {
    constexpr float kArrivalDistance = 0.01f;
    const engine::Vec3 from = object.Position();
    const engine::Vec3 to = engine::MoveTowards(from, point, speed * engine::Time::Delta());
    object.SetPosition(to);
    return {point - from, engine::Distance(to, point) < kArrivalDistance};
}

/// The same, but the object keeps its height.
inline PursuitStep PursueLevel(engine::Object& object, engine::Vec3 point, float speed) {
    return Pursue(object, {point.x, object.Position().y, point.z}, speed);
}

}  // namespace game
