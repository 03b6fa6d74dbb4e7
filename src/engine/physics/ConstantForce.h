#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace engine {

/// Pushes the body on its object in every step, in world space.
class ConstantForce : public Component {
    void Awake() override { m_body = Owner().GetComponent<RigidBody>(); }
    void FixedUpdate() override { m_body->AddForce(m_force); }

    Vec3 m_force = kZero;
    Ref<RigidBody> m_body;

    DESCRIBE(ConstantForce, (), m_force)
};

}  // namespace engine
