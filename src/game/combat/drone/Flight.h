#pragma once

#include "engine/base/Math.h"

namespace engine {
class Object;
}

/// How drones hover, travel and turn. The last two advance by the frame's scaled time.
namespace game::Flight {

/// The rise and fall about the flying height, at that time.
float Bob(float time);
/// A damped step towards `to`, no faster than `maxSpeed`.
engine::Vec3 Glide(engine::Vec3 from, engine::Vec3 to, engine::Vec3& velocity, float maxSpeed);
/// `rate` is the share of the remaining turn, a second. A zero direction leaves the object as it is.
void Turn(engine::Object& object, engine::Vec3 direction, float rate);

}  // namespace game::Flight
