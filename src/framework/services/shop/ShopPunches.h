#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace VeskLib {

/// The small motions with which one of the shop's controls answers a tap. A new one ends the one before.
class ShopPunches {
public:
    void Punch(engine::Object& control, float seconds, float size = 0.1f) {
        m_tween.Complete();
        control.SetLocalScale(engine::kOne);
        m_tween = engine::Tweens::PunchScale(control, {size, size, 0}, seconds, {.vibrato = 1});
    }
    /// Shakes its head.
    void Refuse(engine::Object& control) {
        m_tween.Complete();
        m_tween = engine::Tweens::Punch(engine::Tweens::AnchoredPositionOf(engine::RectTransform::Of(control)),
                                        {10, 0, 0}, 0.5f, {.vibrato = 10, .elasticity = 0.5f});
    }
    engine::Tween Scale(engine::Object& control, engine::Vec3 from, engine::Vec3 to, float seconds) {
        m_tween.Kill();
        return m_tween = engine::Tweens::Scale(control, to, seconds).From(from);
    }

private:
    engine::Tween m_tween;
};

}  // namespace VeskLib
