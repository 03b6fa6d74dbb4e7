/*
 * Works out single steps of drone motion; the caller keeps the velocity that Glide carries between
 * frames.
 */
#include "game/combat/drone/Flight.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace game::Flight {

using namespace engine;

float Bob(float time) {
    constexpr float kHeight = 0.1f;
    constexpr float kHalfWavesASecond = 0.7f;
    // One full wave takes 2 / 0.7, about 2.9 seconds.
    return kHeight * std::sin(time * kPi * kHalfWavesASecond);
}

Vec3 Glide(Vec3 from, Vec3 to, Vec3& velocity, float maxSpeed) {
    constexpr float kSmoothTime = 0.25f;
    if (Time::Delta() <= 0) return from;
    // The goal stays at most a quarter second's travel ahead, which limits the speed: 2.5 units at
    // a maxSpeed of 10.
    const Vec3 withinReach = from + ClampLength(to - from, maxSpeed * kSmoothTime);
    return SmoothDamp(from, withinReach, velocity, kSmoothTime, Time::Delta());
}

void Turn(Object& object, Vec3 direction, float rate) {
    const Vec3 unit = Normalized(direction);
    if (unit == kZero) return;
    object.SetRotation(Slerp(object.Rotation(), LookRotation(unit), Time::Delta() * rate));
}

}  // namespace game::Flight
