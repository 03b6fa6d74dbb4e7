#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace VeskLib {

/// Base of the components that point their object's +z away from a camera.
class BillboardBase : public engine::Component {
protected:
    void Face(engine::Camera& camera);

private:
    /// Along the line from the camera to the object, rather than along the camera's axis.
    bool m_faceCameraPosition = false;

    DESCRIBE(BillboardBase, (), m_faceCameraPosition)
};

/// Faces each camera just before it draws.
class Billboard : public BillboardBase {
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Billboard, (BillboardBase))
};

/// Faces the main camera in every frame, drawn or not, so that a world canvas can be touched too.
class BillboardUI : public BillboardBase {
    void LateUpdate() override;

    engine::Ref<engine::Camera> m_camera;

    DESCRIBE(BillboardUI, (BillboardBase))
};

}  // namespace VeskLib
