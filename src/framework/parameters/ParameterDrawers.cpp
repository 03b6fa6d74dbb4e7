/*
 * Draws an editor for whichever type a parameter value holds. DrawValue visits the variant, and
 * overload resolution picks the Draw for its type; vectors, arrays and lists break down into
 * single elements, which end in a DrawField. Each step edits the value in place and passes up
 * whether it was edited. The only state kept here is the label of the open colour picker.
 */
#include "framework/parameters/ParameterDrawers.h"

#include "engine/base/RunLocal.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"
#include "framework/parameters/GameParameterLayoutHelper.h"
#include "framework/parameters/ParameterValue.h"

namespace VeskLib {
namespace {

namespace gui = engine::gui;

constexpr float kTextWidth = 150;
constexpr float kSwatchWidth = 110;
constexpr float kAxisLabelWidth = 10;
constexpr float kAxisGap = 8;
constexpr float kButtonWidth = 22;
constexpr std::string_view kField = "value";

engine::RunLocal<std::string> s_colorPickerOwner;

bool DrawField(float& value) {
    return GameParameterLayoutHelper::FloatField(kField, value);
}

bool DrawField(int& value) {
    return GameParameterLayoutHelper::IntField(kField, value);
}

bool DrawField(bool& value) {
    return gui::Toggle("", value, {.width = gui::kFit});
}

bool DrawField(std::string& value) {
    return gui::TextField(kField, value, {.width = kTextWidth});
}

// Serves the types that fit one field; the overloads below are better matches for colours,
// vectors, arrays and lists.
template <class T>
bool Draw(std::string_view label, T& value) {
    const gui::Row row;
    gui::Label(label);
    return DrawField(value);
}

bool Draw(std::string_view label, engine::Color& value) {
    return DrawColor(label, value);
}

template <class Number>
bool DrawComponents(std::string_view label, Number* components, std::size_t count) {
    gui::Label(label);
    const gui::Row row;
    bool edited = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Yields one letter for each component, "Y" for index 1, so it names three at most.
        const std::string_view axis = std::string_view("XYZ").substr(i, 1);
        if (i > 0) gui::Space(kAxisGap);
        gui::Label(axis, {.width = kAxisLabelWidth});
        // Uses "|=" because a short-circuiting "||" would stop drawing the fields after the first
        // edited one.
        edited |= DrawField(components[i]);
    }
    return edited;
}

template <int Size>
bool Draw(std::string_view label, glm::vec<Size, float>& value) {
    return DrawComponents(label, &value[0], Size);
}

template <std::size_t Size>
bool Draw(std::string_view label, std::array<int, Size>& value) {
    return DrawComponents(label, value.data(), Size);
}

// All three buttons are drawn before one takes effect, so the row stays complete in the frame of
// the click. May shorten the list.
template <class Element>
bool DrawElement(std::vector<Element>& list, std::size_t index) {
    const gui::Row row(std::to_string(index));
    gui::FlexibleSpace();
    const bool edited = DrawField(list[index]);
    const bool up = gui::Button("U", {.width = kButtonWidth, .enabled = index > 0});
    const bool down = gui::Button("D", {.width = kButtonWidth, .enabled = index + 1 < list.size()});
    const bool remove = BetterGUI::ColoredButton("X", DebugColors::RUBY_RED, {.width = kButtonWidth});
    if (!up && !down && !remove) return edited;

    // Rows are named by index and not by element, so the focus is dropped before elements change
    // places.
    gui::ClearFocus();
    if (remove) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        // The buttons are disabled at the ends of the list, which keeps the neighbour's index in
        // range: up from 2 swaps with 1.
        std::swap(list[index], list[up ? index - 1 : index + 1]);
    }
    return true;
}

template <class Element>
bool Draw(std::string_view label, std::vector<Element>& list) {
    gui::Label(label);
    bool edited = false;
    // The size is read anew each round because DrawElement may erase. If element 1 of three is
    // removed, the last one slides to index 1 and is drawn again only in the next frame.
    for (std::size_t i = 0; i < list.size(); ++i) edited |= DrawElement(list, i);
    const gui::Row row;
    gui::FlexibleSpace();
    if (!BetterGUI::ColoredButton("+", DebugColors::GREEN_PIGMENT, {.width = kButtonWidth})) return edited;
    gui::ClearFocus();
    // The new element is value-initialised: zero for a number, empty for a string.
    list.emplace_back();
    return true;
}

}  // namespace

bool DrawValue(std::string_view label, ParameterValue& value) {
    return std::visit([label](auto& typed) { return Draw(label, typed); }, value);
}

bool DrawColor(std::string_view label, engine::Color& color) {
    const gui::Column column(label);
    {
        const gui::Row row;
        gui::Label(label);
        // Taking over the label closes another colour's picker, and this one is drawn in the same
        // frame.
        if (gui::ColorSwatch("swatch", color, {.width = kSwatchWidth})) *s_colorPickerOwner = label;
    }
    if (*s_colorPickerOwner != label) return false;
    const engine::Color before = color;
    // A false answer closes the picker; comparing with the earlier colour still reports a change
    // made in that last call.
    if (!gui::ColorPicker("Color Picker", color)) s_colorPickerOwner->clear();
    return color != before;
}

}  // namespace VeskLib
