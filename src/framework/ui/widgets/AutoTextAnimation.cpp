/*
 * Drives a text's count of visible characters from a routine that starts with the view's show
 * event. Whatever stops the typing, a hidden view or a disabled component, leaves the whole text
 * visible.
 */
#include "framework/ui/widgets/AutoTextAnimation.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

void AutoTextAnimation::PlayAnimation() {
    // Two routines running at once would both advance the count and double the speed.
    StopAllRoutines();
    Run(Type());
}

void AutoTextAnimation::Awake() {
    m_view = Owner().GetComponentInParent<UIView>();
    m_text = Owner().GetComponent<engine::Text>();
}

void AutoTextAnimation::OnEnable() {
    m_view->OnShow.Add(this, &AutoTextAnimation::OnViewShow);
    m_view->OnHidden.Add(this, &AutoTextAnimation::StopTyping);
    // The show event has already passed if this component is enabled under a visible view, so it
    // is made up for here.
    if (m_view->IsVisible()) OnViewShow(true);
}

void AutoTextAnimation::OnDisable() {
    StopTyping();
    if (!m_view) return;
    m_view->OnShow.RemoveAll(this);
    m_view->OnHidden.RemoveAll(this);
}

void AutoTextAnimation::OnViewShow(bool) {
    if (m_hideTextDirectlyOnShow) m_text->visibleCharacters = 0;
    if (m_playTypeWriterOnShow) PlayAnimation();
}

void AutoTextAnimation::StopTyping() {
    StopAllRoutines();
    if (m_text) m_text->visibleCharacters = engine::Text::kAllCharacters;
}

engine::Routine AutoTextAnimation::Type() {
    m_text->visibleCharacters = 0;
    // The length is looked at only from the next frame on, since behaviours write the text after the view's event.
    do {
        co_yield engine::NextFrame();
        // The count is fractional: a frame of 0.015 s at the default delay adds half a character.
        m_text->visibleCharacters += engine::Time::RealDelta() / m_delayBetweenChars;
    } while (m_text->visibleCharacters < static_cast<float>(m_text->CharacterCount()));
    m_text->visibleCharacters = engine::Text::kAllCharacters;
}

}  // namespace VeskLib
