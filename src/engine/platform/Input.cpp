/*
 * Turns a queue of input events into a picture of the player's input that holds still for a frame.
 * The Queue methods only append; BeginFrame clears what belonged to the last frame and then
 * applies events from the front until one has to wait. The getters read the resulting InputState,
 * which each run has for itself.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <variant>
#include <vector>

#include "engine/base/RunLocal.h"

namespace engine {
namespace {

struct FingerDown {
    int finger;
    glm::vec2 position;
};
struct FingerMove {
    int finger;
    glm::vec2 position;
};
struct FingerUp {
    int finger;
    glm::vec2 position;
};
struct KeyChange {
    Key key;
    bool down;
};
struct Wheel {
    float notches;
};
struct Cancel {};
using InputEvent = std::variant<FingerDown, FingerMove, FingerUp, KeyChange, Wheel, std::string, Cancel>;

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

/// Each Take answers false when its event would hide something that this frame already shows, and so has to wait.
struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    glm::vec2 pointer{};
    float scroll = 0;
    // Only held lasts from frame to frame; the other three describe a single frame and are cleared
    // by ForgetLastFrame.
    KeySet held, pressed, typed, released;
    std::string text;

    void ForgetLastFrame() {
        // Ended touches have to go before the loop below, which overwrites the phase that marks
        // them.
        std::erase_if(touches, [](const Touch& touch) { return !touch.IsHeld(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        scroll = 0;
        pressed = typed = released = {};
        text.clear();
    }

    Touch* Find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    bool Take(const FingerDown& event) {
        // If the finger was lifted in this frame, its old touch is still listed, so the new press
        // waits until that is forgotten.
        if (const Touch* touch = Find(event.finger))
            return touch->IsHeld();  // a second press of a held finger is noise
        touches.push_back({event.finger, TouchPhase::Began, event.position, {}});
        pointer = event.position;
        return true;
    }

    bool Take(const FingerMove& event) {
        if (Touch* touch = Find(event.finger)) {
            // A touch that began in this frame keeps its starting position until the next one.
            if (touch->phase == TouchPhase::Began || !touch->IsHeld()) return false;
            if (touch->position != event.position) touch->phase = TouchPhase::Moved;
            // Several moves in a frame add up: from x = 10 to 14 and then 11 gives a delta of 1.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        pointer = event.position;
        return true;
    }

    bool Take(const FingerUp& event) {
        // Lifting is first a move, so the last stretch counts and the same reasons to wait apply.
        // A press and a lift queued together show Began in one frame, Ended in the next, and are
        // gone in the third.
        if (!Take(FingerMove{event.finger, event.position})) return false;
        if (Touch* touch = Find(event.finger)) touch->phase = TouchPhase::Ended;
        return true;
    }

    bool Take(const KeyChange& event) {
        const std::size_t bit = Bit(event.key);
        // One change per key and frame. A key pressed after text also waits, so that typing "a"
        // and then Enter can't be read as Enter first; text that follows a key may share its
        // frame.
        if (typed[bit] || released[bit] || (event.down && !text.empty())) return false;
        typed[bit] = event.down;
        // Computed before held changes: a repeat finds the key held and so counts as typed but not
        // as pressed. A release of a key that isn't held reports nothing.
        pressed[bit] = event.down && !held[bit];
        released[bit] = !event.down && held[bit];
        held[bit] = event.down;
        return true;
    }

    bool Take(const Wheel& event) {
        scroll += event.notches;
        return true;
    }

    bool Take(const std::string& typedText) {
        text += typedText;
        return true;
    }

    bool Take(const Cancel&) {
        const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
        // Waits a frame if a key or touch has just gone down, so that the press is seen before its
        // cancellation.
        if (pressed.any() || std::ranges::any_of(touches, justBegan)) return false;
        for (Touch& touch : touches) {
            if (touch.IsHeld()) touch.phase = TouchPhase::Canceled;
        }
        // Added to released rather than assigned, to keep the keys already let go in this frame.
        released |= held;
        held = {};
        return true;
    }
};

RunLocal<InputState> g_input;

}  // namespace

std::span<const Touch> Input::Touches() {
    return g_input->touches;
}

glm::vec2 Input::PointerPosition() {
    return g_input->pointer;
}

float Input::Scroll() {
    return g_input->scroll;
}

bool Input::IsHeld(Key key) {
    return g_input->held[Bit(key)];
}

bool Input::WasPressed(Key key) {
    return g_input->pressed[Bit(key)];
}

bool Input::WasTyped(Key key) {
    return g_input->typed[Bit(key)];
}

bool Input::WasReleased(Key key) {
    return g_input->released[Bit(key)];
}

const std::string& Input::Text() {
    return g_input->text;
}

void Input::QueueTouchDown(glm::vec2 position, int finger) {
    g_input->queue.emplace_back(FingerDown{finger, position});
}

void Input::QueueTouchMove(glm::vec2 position, int finger) {
    g_input->queue.emplace_back(FingerMove{finger, position});
}

void Input::QueueTouchUp(glm::vec2 position, int finger) {
    g_input->queue.emplace_back(FingerUp{finger, position});
}

void Input::QueueScroll(float notches) {
    g_input->queue.emplace_back(Wheel{notches});
}

void Input::QueueKeyDown(Key key) {
    g_input->queue.emplace_back(KeyChange{key, true});
}

void Input::QueueKeyUp(Key key) {
    g_input->queue.emplace_back(KeyChange{key, false});
}

void Input::QueueText(std::string_view text) {
    g_input->queue.emplace_back(std::string(text));
}

void Input::QueueCancel() {
    g_input->queue.emplace_back(Cancel{});
}

// An event leaves the queue only once taken, and one that waits holds back all behind it, which
// preserves their order. Right after ForgetLastFrame no reason to wait is left, so every frame
// takes at least one event and the queue can't get stuck.
void Input::BeginFrame() {
    InputState& input = *g_input;
    input.ForgetLastFrame();
    const auto take = [&input](const auto& event) { return input.Take(event); };
    while (!input.queue.empty() && std::visit(take, input.queue.front())) input.queue.pop_front();
}

}  // namespace engine
