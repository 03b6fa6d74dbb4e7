#pragma once

#include "framework/core/camera/CameraHandler.h"

namespace VeskLib {

/// A camera pose that trails the handler's own object.
class CameraFollower : public CameraHandler {
public:
    void EnableHandler() override;
    void UpdateHandler() override;

private:
    float m_smoothTime = 10;  // frames
    float m_rotationSpeed = 60;
    engine::Vec3 m_velocity = engine::kZero;

    DESCRIBE(CameraFollower, (CameraHandler), m_smoothTime, m_rotationSpeed)
};

}  // namespace VeskLib
