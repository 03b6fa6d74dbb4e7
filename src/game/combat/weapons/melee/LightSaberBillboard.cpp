/*
 * Turns its object toward the main camera, and leaves the rotation alone when there is none.
 */
#include "game/combat/weapons/melee/LightSaberBillboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace game {

using namespace engine;

void LightSaberBillboard::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Brought into the parent's space, because the rotation set below is local.
    const Vec3 toCamera = glm::inverse(Owner().Parent()->Rotation()) * (camera->Position() - Position());
    Owner().SetLocalRotation(AngleAxis(SignedAngle(kForward, Flat(toCamera), kUp) + m_yRotationOffset, kUp));
}

}  // namespace game
