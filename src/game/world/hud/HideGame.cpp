/*
 * Swaps the main camera's culling mask while the view is up and restores it as hiding starts.
 */
#include "game/world/hud/HideGame.h"

#include "engine/render/Camera.h"

namespace game {

void HideGame::OnShow() {
    if (m_onShowInsteadOfFullyShown) ApplyMask();
}

void HideGame::OnFullyShown() {
    if (!m_onShowInsteadOfFullyShown) ApplyMask();
}

void HideGame::OnHiding() {
    if (m_camera) m_camera->cullingMask = m_originalCameraCullingMask;
    m_camera = nullptr;
}

void HideGame::ApplyMask() {
    // A second call would save our own mask as the original, and the world would stay hidden.
    if (m_camera) return;
    m_camera = engine::Camera::Main();
    if (m_camera) m_originalCameraCullingMask = std::exchange(m_camera->cullingMask, m_layerMask.bits);
}

}  // namespace game
