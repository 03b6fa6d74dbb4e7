/*
 * Builds the swings of a shake about a given original; InitPunch must run before GetValue, which
 * adds the current swing to that original.
 */
#include "framework/ui/animation/Punch.h"

namespace VeskLib {

void Vector3Punch::InitPunch(engine::Vec3 original) {
    Elasticity = engine::Clamp01(Elasticity);
    m_original = original;
    // The cast drops a fraction, so a Vibrato of 3.7 gives 3.
    m_swings = engine::Swings::Punch(engine::Vec4(Punch, 0), static_cast<int>(Vibrato), Elasticity);
}

void ColorPunch::InitPunch(engine::Color original) {
    Elasticity = engine::Clamp01(Elasticity);
    m_original = original;
    // In TO mode an original of 0.2 and a Punch of 0.5 give an offset of 0.3. The enum is
    // qualified because the member PunchMode hides it.
    const engine::Color offset = PunchMode == VeskLib::PunchMode::TO ? Punch - original : Punch;
    m_swings = engine::Swings::Punch(offset.ToVec4(), static_cast<int>(Vibrato), Elasticity);
}

engine::Color ColorPunch::GetValue(float normalizedTime, engine::EasingType easing) const {
    const engine::Vec4 offset = m_swings.Evaluate(normalizedTime, easing);
    return m_original + engine::Color{offset.x, offset.y, offset.z, offset.w};
}

}  // namespace VeskLib
