/*
 * Adds a small turn about a chosen axis for each visible frame, on scaled or real time.
 */
#include "framework/ui/widgets/UIRotate.h"

#include "engine/base/Time.h"

namespace VeskLib {

void UIRotate::VisibleUpdate() {
    const float seconds = m_unscaledTime ? engine::Time::RealDelta() : engine::Time::Delta();
    const engine::Quat turn = engine::AngleAxis(m_speed * seconds, m_rotationAxis);
    const engine::Quat rotation = Owner().Rotation();
    // Multiplying on the right turns about the object's own axis, on the left about the world's.
    // Normalizing keeps rounding errors from piling up over many frames.
    Owner().SetRotation(glm::normalize(m_rotationSpace == ERotationSpace::SELF ? rotation * turn : turn * rotation));
}

}  // namespace VeskLib
