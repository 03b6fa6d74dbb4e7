#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/tween/Swings.h"

namespace VeskLib {

/// A shake about a value in ever longer, ever weaker swings to alternate sides, which ends on the value itself.
/// `Elasticity`, from 0 to 1, scales the swings to the far side; `Vibrato` is the number of swings, at least 2.
class Vector3Punch {
public:
    Vector3Punch(engine::Vec3 punch = engine::kZero, float vibrato = 2) : Punch(punch), Vibrato(vibrato) {}

    void InitPunch(engine::Vec3 original);
    engine::Vec3 GetValue(float normalizedTime, engine::EasingType easing) const {
        return m_original + engine::Vec3(m_swings.Evaluate(normalizedTime, easing));
    }

    engine::Vec3 Punch;
    float Elasticity = 1;
    float Vibrato;

private:
    engine::Vec3 m_original{0};
    engine::Swings m_swings;

    DESCRIBE(Vector3Punch, (), Punch, Elasticity, Vibrato)
};

/// Whether a colour punch is an offset or the colour to reach.
BOOST_DEFINE_ENUM_CLASS(PunchMode, ADD, TO)

class ColorPunch {
public:
    void InitPunch(engine::Color original);
    engine::Color GetValue(float normalizedTime, engine::EasingType easing) const;

    engine::Color Punch{0.1f, 0.1f, 0.1f, 0};
    VeskLib::PunchMode PunchMode = VeskLib::PunchMode::ADD;
    float Elasticity = 1;
    float Vibrato = 2;

private:
    engine::Color m_original;
    engine::Swings m_swings;

    DESCRIBE(ColorPunch, (), Punch, PunchMode, Elasticity, Vibrato)
};

}  // namespace VeskLib
