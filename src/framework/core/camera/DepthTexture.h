#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace VeskLib {

/// Has the camera on its object render a depth texture while this is enabled.
class DepthTexture : public engine::Component {
    void Awake() override { m_camera = Owner().GetComponent<engine::Camera>(); }
    void OnEnable() override { m_camera->rendersDepthTexture = true; }
    void OnDisable() override {
        if (m_camera) m_camera->rendersDepthTexture = false;
    }

    engine::Ref<engine::Camera> m_camera;
};

}  // namespace VeskLib
