#pragma once

#include <source_location>

#include "engine/gui/Widgets.h"

namespace VeskLib {

/// Debug drawing on a virtual canvas of 320 x 500 units, scaled into the screen's safe area, in the debug skin.
/// Between BeginBetter and EndBetter every container and widget of engine/gui may be used.
class BetterGUI {
public:
    /// Multiplies the canvas, so a larger factor makes everything smaller.
    static float UISizeFactor();
    static void SetUISizeFactor(float factor);
    static float ScreenWidth();
    static float ScreenHeight();
    /// Pixels a unit.
    static float ScaleFactor();

    /// The place of the call tells one overlay's area from another's.
    static void BeginBetter(float xPadding, float yPadding,
                            std::source_location caller = std::source_location::current());
    static void EndBetter();

    static void ShadowLabel(std::string_view text);
    /// At a point of the canvas, outside the layout.
    static void ShadowLabel(engine::Vec2 position, std::string_view text);
    /// The text turns black on a bright colour.
    static bool ColoredButton(std::string_view text, engine::Color color, engine::gui::Options options = {});
    static bool ColoredRepeatButton(std::string_view text, engine::Color color, engine::gui::Options options = {});
    static void Separator();
    static void BigSeparator();
};

}  // namespace VeskLib
