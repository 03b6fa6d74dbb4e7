#pragma once

#include "framework/core/camera/CameraHandler.h"

namespace game {

/// The gameplay camera, a singleton: it trails its own object, and closes in on a fallen player.
class SCameraFollower : public VeskLib::CameraHandler {
public:
    void EnableHandler() override;
    void UpdateHandler() override;

    float GetFOV() const { return m_baseFov; }
    void SetOverrideFOV(float fov) { m_baseFov = fov; }

    engine::Vec3 TargetOffset = engine::kZero;  ///< Added to the place that the camera heads for.
    bool ForceUpdate = false;                   ///< Cuts to that place in the next frame.

private:
    void Awake() override;
    void UpdateFov();

    float m_smoothTime = 10;  // seconds
    float m_rotationSpeed = 60;
    float m_gameOverFov = 40;
    engine::Vec3 m_offset = engine::kZero;
    engine::Vec3 m_offsetVelocity = engine::kZero;
    engine::Vec3 m_velocity = engine::kZero;
    float m_fovVelocity = 0;

    DESCRIBE(SCameraFollower, (VeskLib::CameraHandler), m_smoothTime, m_rotationSpeed, m_gameOverFov)
};

}  // namespace game
