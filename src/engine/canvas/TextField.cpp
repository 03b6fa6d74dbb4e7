/*
 * Keeps a typed string and shows it through a label. Each frame `Update` first lets `Edit` apply
 * the typed characters and keys while the field has focus, then derives the placeholder and label
 * from the result, so a change shows in the same frame.
 */
#include "engine/canvas/TextField.h"

#include "engine/base/Time.h"
#include "engine/canvas/text/Markup.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;

// UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts characters.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void TextField::Update() {
    if (m_focused) Edit();
    if (placeholder) placeholder->SetActive(text.empty() && !m_focused);
    if (!label) return;
    // The caret blinks by being hidden, so that centred text doesn't jump.
    label->rich = false;
    // Plain text keeps typed tags literal, so the caret is the last character counted and
    // `CharacterCount() - 1` hides just that.
    label->SetText(m_focused ? text + "|" : text);
    const bool caretHidden = m_focused && Repeat(Time::RealNow(), kBlinkSeconds) > kBlinkSeconds / 2;
    label->visibleCharacters = caretHidden ? static_cast<float>(label->CharacterCount() - 1) : Text::kAllCharacters;
}

void TextField::Edit() {
    for (std::string_view typed = Input::Text(); !typed.empty();) {
        const std::string_view before = typed;
        const char32_t code = TakeCharacter(typed);
        const bool allowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ';
        if (allowed && std::ranges::count_if(text, StartsCharacter) < maxLength) {
            text += before.substr(0, before.size() - typed.size());
        }
    }
    // Drops the continuation bytes, then the leading byte, so one press removes one whole
    // character.
    if (Input::WasTyped(Key::Backspace) && !text.empty()) {
        while (text.size() > 1 && !StartsCharacter(text.back())) text.pop_back();
        text.pop_back();
    }
    const bool touchedElsewhere = std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !RectTransform::Of(Owner()).ContainsScreenPoint(touch.position);
    });
    if (touchedElsewhere || Input::WasPressed(Key::Enter)) m_focused = false;
}

}  // namespace engine
