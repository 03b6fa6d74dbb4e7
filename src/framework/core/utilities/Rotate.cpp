#include "framework/core/utilities/Rotate.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace VeskLib {

void Rotate::Update() {
    const float delta = m_unscaledTime ? engine::Time::RealDelta() : engine::Time::Delta();
    const engine::Quat turn = engine::AngleAxis(m_speed * delta, m_rotationAxis);
    // Normalised, or rounding would add up over a long session.
    if (m_rotationSpace == ERotationSpace::SELF) {
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
    } else {
        Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
    }
}

}  // namespace VeskLib
