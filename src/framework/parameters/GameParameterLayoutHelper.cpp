/*
 * Draws numeric text fields whose raw text outlives the frame while they have the focus.
 * NumberField takes the text of the previous frame from s_typing, lets the widget edit it, and
 * converts it with the Read overload for the number's type. The text goes back into s_typing only
 * while the field is focused, so the map empties itself.
 */
#include "framework/parameters/GameParameterLayoutHelper.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/gui/Widgets.h"
#include "framework/parameters/ParameterText.h"

namespace VeskLib::GameParameterLayoutHelper {
namespace {

namespace gui = engine::gui;

constexpr float kFieldWidth = 52;

struct Typing {
    std::string text;
    double value;  // that the text was typed over
};
/// Two fields are here for a frame when the focus passes from one to the other.
engine::RunLocal<std::map<gui::WidgetId, Typing>> s_typing;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Half-typed text may fail to parse and leaves the value alone; once the focus is gone, ForceParse
// settles on some number.
std::optional<float> Read(std::string& text, bool finished, float) {
    return finished ? ForceParse(text) : ParseFloat(text);
}

// Filters the caller's string in place, so the dropped characters are also missing from the text
// kept for the next frame.
std::optional<int> Read(std::string& text, bool, int) {
    std::erase_if(text, [](char typed) { return !IsDigit(typed) && typed != '-' && typed != ' '; });
    return ParseInt(text);
}

template <class Number>
bool NumberField(std::string_view name, Number& value) {
    const gui::WidgetId id = gui::NextWidgetId();
    const auto earlier = s_typing->extract(id);
    // The kept text counts only while the value is the one it was typed for; a change from
    // elsewhere, such as a reset, shows the new number. Keeping it lets "1.50" stand where 1.5
    // would print as "1.5".
    const bool isTyping = earlier && earlier.mapped().value == value;
    std::string text = isTyping ? earlier.mapped().text : fmt::to_string(value);

    const bool edited = gui::TextField(name, text, {.width = kFieldWidth});
    const bool focused = gui::HasFocus(id);
    const Number before = value;
    // The second condition reads the text a last time in the frame in which the focus has left,
    // even without an edit.
    if (edited || (isTyping && !focused)) value = Read(text, !focused, value).value_or(value);
    if (focused) s_typing->emplace(id, Typing{text, static_cast<double>(value)});
    return value != before;
}

}  // namespace

bool FloatField(std::string_view name, float& value) {
    return NumberField(name, value);
}

bool IntField(std::string_view name, int& value) {
    return NumberField(name, value);
}

float ForceParse(std::string_view text) {
    std::string withoutSeparators(text);
    std::erase(withoutSeparators, ',');
    if (const auto number = ParseFloat(withoutSeparators)) return *number;

    std::string run;
    for (const char character : text) {
        // Ends at the second point, so "1.2.3" gives 1.2, and "12abc" gives 12.
        if (!IsDigit(character) && (character != '.' || run.find('.') != std::string::npos)) break;
        run += character;
    }
    if (run.empty()) return 0;
    const auto number = ParseFloat(run);
    if (!number) engine::Log::Error("Could not parse {}", run);
    return number.value_or(0);
}

}  // namespace VeskLib::GameParameterLayoutHelper
