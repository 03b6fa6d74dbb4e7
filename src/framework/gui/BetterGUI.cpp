/*
 * Lays a virtual canvas over the screen's safe area and offers labels, buttons and separators to
 * draw on it. BeginBetter turns the canvas size and the shared zoom into a pixel scale and opens
 * an area with the debug skin, and EndBetter closes it, so the two must be paired.
 */
#include "framework/gui/BetterGUI.h"

#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "framework/gui/BetterGUISettings.h"

namespace VeskLib {
namespace {

namespace gui = engine::gui;

constexpr engine::Vec2 kCanvasSize{320, 500};
constexpr engine::Color kSeparatorColor{0.83f, 0.83f, 0.83f, 1};
constexpr float kSeparatorThickness = 1;
constexpr float kBigSeparatorThickness = 2;

struct Zoom {
    float sizeFactor = 1;
};
engine::RunLocal<Zoom> s_zoom;

// Picks the text colour by the brightness of the button as it will appear, background tint
// included. Under a white tint, pure green has luminance 0.587 and gets black text, while pure red
// has 0.299 and gets white.
engine::Color TextTintOn(engine::Color color) {
    const engine::Color face = color * gui::Tint::Background();
    const float luminance = 0.299f * face.r + 0.587f * face.g + 0.114f * face.b;
    return luminance > 0.5f ? engine::kBlack : engine::kWhite;
}

}  // namespace

float BetterGUI::UISizeFactor() {
    return s_zoom->sizeFactor;
}

void BetterGUI::SetUISizeFactor(float factor) {
    // The factor must not be zero, because ScaleFactor divides by the canvas it scales. At 2 the
    // canvas is 640 x 1000 units.
    s_zoom->sizeFactor = factor;
}

float BetterGUI::ScreenWidth() {
    return kCanvasSize.x * UISizeFactor();
}

float BetterGUI::ScreenHeight() {
    return kCanvasSize.y * UISizeFactor();
}

float BetterGUI::ScaleFactor() {
    const engine::Vec2 safe = engine::Screen::SafeArea().size;
    // A portrait area is fitted by width, any other by height. At zoom 1, a safe area of 640 x
    // 1200 gives 640 / 320 = 2 pixels a unit.
    return safe.y > safe.x ? safe.x / ScreenWidth() : safe.y / ScreenHeight();
}

void BetterGUI::BeginBetter(float xPadding, float yPadding, std::source_location caller) {
    const engine::ScreenArea safe = engine::Screen::SafeArea();
    const engine::Vec2 screen = engine::Screen::Size();
    // The safe area's position counts from the bottom, the inset from the top. On a screen 1000
    // high, a safe height of 900 starting at 40 leaves 60 above.
    const engine::Vec2 topInset{0, screen.y - safe.size.y - safe.position.y};
    gui::BeginArea(fmt::format("{}:{}", caller.file_name(), caller.line()),
                   topInset + engine::Vec2(xPadding, yPadding) * ScaleFactor(), {screen.x, safe.size.y}, ScaleFactor(),
                   Get<BetterGUISettings>()->DebugSkin);
}

void BetterGUI::EndBetter() {
    gui::EndArea();
}

void BetterGUI::ShadowLabel(std::string_view text) {
    gui::Label(text, {.shadow = true});
}

void BetterGUI::ShadowLabel(engine::Vec2 position, std::string_view text) {
    gui::LabelAt(position, text, {.shadow = true});
}

bool BetterGUI::ColoredButton(std::string_view text, engine::Color color, gui::Options options) {
    // A named local, so that the tint lasts until the button below has been drawn.
    const gui::Tint tint(TextTintOn(color));
    options.color = color;
    return gui::Button(text, options);
}

bool BetterGUI::ColoredRepeatButton(std::string_view text, engine::Color color, gui::Options options) {
    const gui::Tint tint(TextTintOn(color));
    options.color = color;
    return gui::RepeatButton(text, options);
}

void BetterGUI::Separator() {
    gui::Separator(kSeparatorThickness, kSeparatorColor);
}

void BetterGUI::BigSeparator() {
    gui::Separator(kBigSeparatorThickness, kSeparatorColor);
}

}  // namespace VeskLib
