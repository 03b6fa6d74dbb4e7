#pragma once

#include "engine/physics/LayerMask.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace game {

/// Spares the main camera from drawing the world behind a view that fills the screen.
class HideGame : public VeskLib::UIBehaviour {
    void OnShow() override;
    void OnFullyShown() override;
    void OnHiding() override;
    void ApplyMask();

    engine::LayerMask m_layerMask;  // what the camera still draws
    bool m_onShowInsteadOfFullyShown = false;
    unsigned m_originalCameraCullingMask = 0;
    engine::Ref<engine::Camera> m_camera;  // set while its mask is ours

    DESCRIBE(HideGame, (VeskLib::UIBehaviour), m_layerMask, m_onShowInsteadOfFullyShown)
};

}  // namespace game
