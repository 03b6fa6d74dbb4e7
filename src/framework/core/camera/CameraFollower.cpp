/*
 * Trails the object's pose by easing Info a step closer in each UpdateHandler call.
 */
#include "framework/core/camera/CameraFollower.h"

#include "engine/base/Time.h"

namespace VeskLib {

void CameraFollower::EnableHandler() {
    CameraHandler::EnableHandler();
    // Speed left from an earlier use would otherwise push the fresh pose off.
    m_velocity = engine::kZero;
}

void CameraFollower::UpdateHandler() {
    constexpr float kRotationLag = 0.9f;
    const float delta = engine::Time::Delta();
    Info.Position = engine::SmoothDamp(Info.Position, Position(), m_velocity, m_smoothTime * delta, delta);
    // At a delta of 0.01 the default speed covers 0.54 of the remaining turn.
    Info.Rotation =
        engine::Slerp(Info.Rotation, Owner().Rotation(), engine::Clamp01(delta * kRotationLag * m_rotationSpeed));
    Info.Fov = m_baseFov;
}

}  // namespace VeskLib
