/*
 * Drives the game camera from the handlers. A cut applies the new handler's pose at once; a switch
 * enables the target, and LateUpdate then blends the two handlers until the timer reaches the
 * duration, disables the old one and follows the target alone. Both paths end in RefreshCamera,
 * which adds the shake.
 */
#include "framework/core/camera/VCameraManager.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/camera/CameraShake.h"

namespace VeskLib {

void VCameraManager::Awake() {
    InitSingleton(this);
    SetStartCameraHandler(m_startCameraHandler);
}

void VCameraManager::SetStartCameraHandler(CameraHandler* handler) {
    m_currentHandler = handler;
    SetEnabled(handler != nullptr);
    if (!handler) return;
    m_targetHandler = handler;
    // Must come before the refresh, since it fills the Info that is read there.
    handler->EnableHandler();
    RefreshCamera(handler->Info);
}

void VCameraManager::SwitchToNewCamera(CameraHandler* handler, float duration, EasingType easing) {
    if (m_isSwitching) {
        m_isInterrupted = true;
        m_interruptCameraInfo = GetCurrentCameraInfo();
        // The old target becomes the handler to blend from, and the one before it is disabled.
        LeaveCurrentHandler();
    }
    m_isSwitching = true;
    m_targetHandler = handler;
    m_targetHandler->EnableHandler();
    m_currentSwitchTimer = 0;
    m_currentSwitchDuration = duration;
    m_easing = easing;
}

void VCameraManager::LateUpdate() {
    // A handler that is destroyed with its world ends the switch from it or to it.
    if (!m_targetHandler) m_targetHandler = m_currentHandler;
    if (!m_currentHandler) m_currentHandler = m_targetHandler;
    if (!m_currentHandler) return;

    // A duration of 0 fails this test at once, so the next LateUpdate settles on the target
    // without blending.
    if (m_currentSwitchDuration > m_currentSwitchTimer) return RefreshCamera(AdvanceSwitch());
    if (m_isSwitching) {
        m_isSwitching = m_isInterrupted = false;
        LeaveCurrentHandler();
    }
    m_currentHandler->UpdateHandler();
    RefreshCamera(m_currentHandler->Info);
}

CameraInfo VCameraManager::AdvanceSwitch() {
    m_currentSwitchTimer += engine::Time::kFixedStep;
    m_currentHandler->UpdateHandler();
    m_targetHandler->UpdateHandler();
    const float alpha = m_currentSwitchTimer / m_currentSwitchDuration;
    const CameraInfo pose = Blend(m_currentHandler->Info, m_targetHandler->Info, alpha);
    // Halfway through a linear switch, an interrupted one shows half the saved pose, a quarter of
    // the old target and a quarter of the new one. At an alpha of 1 only the new target is left.
    return m_isInterrupted ? Blend(m_interruptCameraInfo, pose, alpha) : pose;
}

void VCameraManager::LeaveCurrentHandler() {
    if (m_currentHandler) m_currentHandler->DisableHandler();
    m_currentHandler = m_targetHandler;
}

CameraInfo VCameraManager::Blend(const CameraInfo& from, const CameraInfo& to, float alpha) const {
    const float eased = engine::Clamp01(Easing::Ease(m_easing, alpha));
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // blend would take the long way round.
    const engine::Quat nearer = glm::dot(from.Rotation, to.Rotation) < 0 ? -to.Rotation : to.Rotation;
    return {engine::Lerp(from.Position, to.Position, eased), glm::normalize(glm::lerp(from.Rotation, nearer, eased)),
            engine::Lerp(from.Fov, to.Fov, eased)};
}

void VCameraManager::RefreshCamera(const CameraInfo& pose) {
    const engine::Ref<CameraShake> shake = Get<CameraShake>();
    m_camera->Owner().SetPose(pose.Position, shake ? pose.Rotation * shake->ShakeRotation() : pose.Rotation);
    m_camera->fieldOfView = pose.Fov;
}

CameraInfo VCameraManager::GetCurrentCameraInfo() const {
    return {m_camera->Position(), m_camera->Owner().Rotation(), m_camera->fieldOfView};
}

}  // namespace VeskLib
