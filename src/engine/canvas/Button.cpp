/*
 * Turns pointer events into a press animation and click events. Pressing and releasing restart a
 * short movement on the real clock, which `DrawnScale` reads whenever asked, so nothing needs
 * updating per frame and a paused game still shows it.
 */
#include "engine/canvas/Button.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kGiveSeconds = 0.06f;

}  // namespace

bool Button::AcceptsClicks() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the button's own object; a disabled group on the way up forbids nothing.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

float Button::DrawnScale() const {
    return Lerp(1.0f, give, Depression());
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsClicks());
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!AcceptsClicks()) return;
    onPreClick();
    onClick();
}

void Button::SetPressed(bool pressed) {
    // Must come first: it reads the old state, so that a release halfway down starts from there
    // without a jump.
    m_depressionAtChange = Depression();
    m_changedAt = Time::RealNow();
    m_pressed = pressed;
}

float Button::Depression() const {
    return MoveTowards(m_depressionAtChange, m_pressed ? 1.0f : 0.0f, (Time::RealNow() - m_changedAt) / kGiveSeconds);
}

}  // namespace engine
