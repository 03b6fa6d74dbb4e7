/*
 * Switches state on a click at once, then slides knob and track colour to the resting values of
 * that state. Code that sets the state directly goes through UpdateToggleState, which jumps there
 * instead.
 */
#include "framework/ui/widgets/MobileToggle.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"

namespace VeskLib {

void MobileToggle::UpdateToggleState(bool enable) {
    m_currentRoutine.Stop();
    m_toggleEnabled = enable;
    Knob().SetAnchoredPosition(RestingPosition());
    TrackColor() = RestingColor();
}

void MobileToggle::OnPointerClick(const engine::PointerEvent&) {
    m_toggleEnabled = !m_toggleEnabled;
    engine::Audio::Play(m_toggleEnabled ? m_onActiveSound : m_onInactiveSound);
    OnToggleEvent(m_toggleEnabled);
    // A listener may have disabled the toggle. OnDisable has then already put the knob in place,
    // and no slide is started.
    if (!IsActiveAndEnabled()) return;
    m_currentRoutine.Stop();
    m_currentRoutine = Run(Slide());
}

void MobileToggle::OnDisable() {
    UIBehaviour::OnDisable();
    // A slide that is cut short would leave the knob halfway for the next showing.
    UpdateToggleState(m_toggleEnabled);
}

engine::Routine MobileToggle::Slide() {
    // Starts from wherever the knob is now, so a click in mid-slide turns it round without a jump.
    const engine::Vec2 startPosition = Knob().AnchoredPosition();
    const engine::Color startColor = TrackColor();
    for (float timer = 0; timer < 1;) {
        // At the default speed of 10 a slide takes about 0.1 s of real time.
        timer += engine::Time::RealDelta() * m_speed;
        const float eased = engine::Easing::Ease(m_easingType, timer);
        TrackColor() = engine::Lerp(startColor, RestingColor(), eased);
        Knob().SetAnchoredPosition(engine::Lerp(startPosition, RestingPosition(), eased));
        co_yield engine::NextFrame();
    }
}

engine::RectTransform& MobileToggle::Knob() const {
    return engine::RectTransform::Of(*Owner().Children().at(0));
}

engine::Color& MobileToggle::TrackColor() const {
    return Owner().GetComponent<engine::Image>()->color;
}

engine::Vec2 MobileToggle::RestingPosition() const {
    const float room = engine::RectTransform::Of(Owner()).SizeDelta().x - Knob().SizeDelta().x;
    // With a track 100 wide, a knob of 40 and padding 5, the knob rests at 5 when off and 55 when
    // on.
    return {m_toggleEnabled ? room - m_padding : m_padding, Knob().AnchoredPosition().y};
}

}  // namespace VeskLib
