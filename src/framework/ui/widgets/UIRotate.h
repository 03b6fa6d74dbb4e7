#pragma once

#include "framework/core/utilities/Rotate.h"
#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// Turns its object while the view is visible.
class UIRotate : public UIBehaviour {
    void VisibleUpdate() override;

    engine::Vec3 m_rotationAxis = engine::kForward;
    float m_speed = 0;  // degrees a second
    ERotationSpace m_rotationSpace = ERotationSpace::WORLD;
    bool m_unscaledTime = false;

    DESCRIBE(UIRotate, (), m_rotationAxis, m_speed, m_rotationSpace, m_unscaledTime)
};

}  // namespace VeskLib
