/*
 * Turns objects by a camera's view: one kind as each camera is about to draw, the other once a
 * frame for the main camera. Both end in Face, which replaces the whole world rotation.
 */
#include "framework/core/utilities/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace VeskLib {

void BillboardBase::Face(engine::Camera& camera) {
    const engine::Vec3 forward =
        m_faceCameraPosition ? engine::Normalized(Position() - camera.Position()) : camera.Owner().Forward();
    Owner().SetRotation(engine::LookRotation(forward));
}

void Billboard::OnEnable() {
    engine::Camera::OnWillDraw().Add(this, &Billboard::Face);
}

void Billboard::OnDisable() {
    engine::Camera::OnWillDraw().RemoveAll(this);
}

void BillboardUI::LateUpdate() {
    // The camera found is kept until the reference turns empty; with none, the object keeps its
    // rotation.
    if (!m_camera) m_camera = engine::Camera::Main();
    if (m_camera) Face(*m_camera);
}

}  // namespace VeskLib
