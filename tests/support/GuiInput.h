#pragma once

#include "engine/gui/Gui.h"
#include "engine/platform/Input.h"
#include "support/TestRun.h"

/// Works the immediate-mode GUI by real input. Widgets are named as for `engine::gui::FindWidget`.
namespace test {

/// Frames in which the GUI takes some input and its layout comes to rest.
inline constexpr int kGuiSettleFrames = 5;

inline const engine::gui::Widget& ShownWidget(std::string_view path) {
    if (const engine::gui::Widget* widget = engine::gui::FindWidget(path)) return *widget;
    throw std::runtime_error("No such widget is showing: " + std::string(path));
}

inline void TapWidget(TestRun& run, std::string_view path) {
    engine::Input::QueueTouchDown(ShownWidget(path).center);
    engine::Input::QueueTouchUp(ShownWidget(path).center);
    run.Frames(kGuiSettleFrames);
}

inline void PressKey(TestRun& run, engine::Key key) {
    engine::Input::QueueKeyDown(key);
    engine::Input::QueueKeyUp(key);
    run.Frames(kGuiSettleFrames);
}

/// Replaces a field's text, and leaves the field focused.
inline void TypeInto(TestRun& run, std::string_view path, std::string_view text) {
    TapWidget(run, path);
    engine::Input::QueueKeyDown(engine::Key::LeftControl);
    PressKey(run, engine::Key::A);
    engine::Input::QueueKeyUp(engine::Key::LeftControl);
    PressKey(run, engine::Key::Backspace);
    engine::Input::QueueText(text);
    run.Frames(kGuiSettleFrames);
}

}  // namespace test
