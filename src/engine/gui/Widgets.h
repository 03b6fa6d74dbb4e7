#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/Layout.h"

namespace engine {
class Texture;
}

/// Widgets of the immediate-mode GUI, to be called inside an area. One that edits a value answers whether it changed
/// it. A widget is known by its place in its container, so labels may repeat.
namespace engine::gui {

struct Options {
    float width = kStretch;
    float height = 0;  // 0: what the text needs
    bool enabled = true;
    /// A button's face in place of the skin's.
    std::optional<Color> color{};
};

struct LabelOptions {
    float width = kStretch;
    bool title = false;   // in the skin's title size
    bool shadow = false;  // over a black copy, one unit down and to the right
};

/// Wraps when it is too wide. A text that is all inside "<b>" and "</b>" is bold.
void Label(std::string_view text, const LabelOptions& options = {});
/// A label at a point of the area that takes no room in the layout.
void LabelAt(Vec2 position, std::string_view text, const LabelOptions& options = {});
void Icon(Texture& texture, float size);
void Separator(float thickness, Color color);

bool Button(std::string_view label, const Options& options = {});
/// True in every frame in which it is held.
bool RepeatButton(std::string_view label, const Options& options = {});
bool Toggle(std::string_view label, bool& value, const Options& options = {});
bool Slider(std::string_view name, float& value, float min, float max, const Options& options = {});

/// Always shows `text`, so the caller may correct what is being typed. `name` is not shown.
bool TextField(std::string_view name, std::string& text, const Options& options = {});
bool PasswordField(std::string_view name, std::string& text, const Options& options = {});
using WidgetId = std::uint32_t;
/// The identity that the next widget will have.
WidgetId NextWidgetId();
bool HasFocus(WidgetId widget);
void ClearFocus();

/// Shows the colour, and its alpha as a bar. True when it is pressed.
bool ColorSwatch(std::string_view name, Color color, const Options& options = {});
/// A titled panel that edits the colour. False when its close button is pressed.
bool ColorPicker(std::string_view title, Color& color);

}  // namespace engine::gui
