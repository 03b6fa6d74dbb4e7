#pragma once

#include "framework/core/camera/CameraHandler.h"
#include "framework/core/registry/Singleton.h"
#include "framework/core/time/Easing.h"

namespace engine {
class Camera;
}

namespace VeskLib {

/// Gives the game camera the pose of the current handler, with the camera shake, and blends from one handler to the
/// next. A singleton in the game scene.
class VCameraManager : public engine::Component {
public:
    /// Cuts to that handler. Without one the manager disables itself.
    void SetStartCameraHandler(CameraHandler* handler);
    /// A switch advances by one fixed step a frame, whatever the frame rate and the time scale. One that interrupts
    /// another starts from where the camera stands.
    void SwitchToNewCamera(CameraHandler* handler, float duration, EasingType easing);
    void RefreshCamera(const CameraInfo& pose);
    /// The camera as it stands, shake included.
    CameraInfo GetCurrentCameraInfo() const;
    engine::Ref<CameraHandler> CurrentHandler() const { return m_currentHandler; }

private:
    void Awake() override;
    void LateUpdate() override;
    CameraInfo AdvanceSwitch();
    void LeaveCurrentHandler();
    CameraInfo Blend(const CameraInfo& from, const CameraInfo& to, float alpha) const;

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<CameraHandler> m_startCameraHandler;
    engine::Ref<CameraHandler> m_currentHandler;
    engine::Ref<CameraHandler> m_targetHandler;
    CameraInfo m_interruptCameraInfo;
    float m_currentSwitchDuration = 0;
    float m_currentSwitchTimer = 0;
    bool m_isSwitching = false;
    bool m_isInterrupted = false;
    EasingType m_easing = EasingType::LINEAR;

    DESCRIBE(VCameraManager, (), m_camera, m_startCameraHandler)
};

}  // namespace VeskLib
