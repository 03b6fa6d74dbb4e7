#pragma once

#include "engine/scene/Object.h"

namespace VeskLib {

struct CameraInfo {
    engine::Vec3 Position = engine::kZero;
    engine::Quat Rotation = engine::kNoRotation;
    float Fov = 0;  // vertical, degrees
};

/// Works out where the game camera should be. `VCameraManager` enables it while it is in use or being switched to.
class CameraHandler : public engine::Component {
public:
    /// Starts `Info` from the handler's own pose.
    virtual void EnableHandler() { Info = {Position(), Owner().Rotation(), m_baseFov}; }
    /// Refreshes `Info`, once a frame.
    virtual void UpdateHandler() = 0;
    /// For handlers that have something to stop.
    virtual void DisableHandler() {}

    CameraInfo Info;

protected:
    float m_baseFov = 60;

    DESCRIBE(CameraHandler, (), m_baseFov)
};

}  // namespace VeskLib
