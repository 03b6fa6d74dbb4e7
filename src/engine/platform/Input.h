#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the bottom-left corner of the screen.
struct Touch {
    int finger = 0;  // the same from Began to Ended; the mouse is finger 0
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 delta{};  // since the frame before

    bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player does in this frame; the answers don't change within it.
///
/// Drivers queue events at any time, and the next frame takes them in order. A finger or a key goes down or up at
/// most once a frame and whatever follows waits, so even the quickest tap is seen as Began and then as Ended.
class Input {
public:
    /// The fingers on the screen, oldest first, including those lifted in this frame.
    static std::span<const Touch> Touches();
    /// Where the mouse is, pressed or not, or where a finger last was.
    static glm::vec2 PointerPosition();
    /// Notches of the mouse wheel; positive is away from the player.
    static float Scroll();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    /// Like WasPressed, and again whenever the keyboard repeats the held key: for editing text.
    static bool WasTyped(Key key);
    static bool WasReleased(Key key);
    /// The UTF-8 text typed in this frame.
    static const std::string& Text();

    // For drivers.
    static void QueueTouchDown(glm::vec2 position, int finger = 0);
    /// For a finger that is not down this only moves the pointer.
    static void QueueTouchMove(glm::vec2 position, int finger = 0);
    static void QueueTouchUp(glm::vec2 position, int finger = 0);
    static void QueueScroll(float notches);
    /// For a key that is already down this is a repeat.
    static void QueueKeyDown(Key key);
    static void QueueKeyUp(Key key);
    static void QueueText(std::string_view text);
    /// Cancels every touch and releases every key, as losing the focus does.
    static void QueueCancel();

    /// Takes the queued events; Device::BeginFrame calls it.
    static void BeginFrame();
};

}  // namespace engine
