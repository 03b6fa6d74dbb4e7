#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(ERotationSpace, WORLD, SELF)

/// Spins its object at a steady speed.
class Rotate : public engine::Component {
public:
    /// Degrees a second.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

private:
    void Update() override;

    engine::Vec3 m_rotationAxis = engine::kUp;
    float m_speed = 0;
    ERotationSpace m_rotationSpace = ERotationSpace::SELF;
    bool m_unscaledTime = false;

    DESCRIBE(Rotate, (), m_rotationAxis, m_speed, m_rotationSpace, m_unscaledTime, SetSpeed)
};

}  // namespace VeskLib
