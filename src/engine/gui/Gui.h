#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// The immediate-mode GUI, for development tools. One pass a frame describes all of it (see Layout.h and Widgets.h),
/// and it is drawn over everything else. Until the first pass it holds no memory and takes no time. It needs no GL.
namespace engine::gui {

/// Feeds this frame's input to what `describe` puts up. What `describe` throws is logged and ends the pass; what it
/// had put up until then still shows.
void RunPass(const std::function<void()>& describe);
/// Takes the last pass off the screen. Scroll positions are kept.
void Hide();

/// Whether a panel with something to press lies at this screen point. The game must leave such touches alone.
bool Covers(Vec2 screenPoint);
/// Whether a text field is taking the keys.
bool HasKeyboard();

/// Something that showed in the last pass, for tests and tools.
struct Widget {
    std::string path;  // the names of the containers around it and its own label: "PlayerScale/X"
    std::string text;  // what it shows
    Vec2 center;       // pixels from the bottom-left corner of the screen
    bool enabled;
};

const std::vector<Widget>& Widgets();
/// The first widget whose path ends with these names. None when there is none, or it is scrolled out of sight.
const Widget* FindWidget(std::string_view path);

}  // namespace engine::gui
