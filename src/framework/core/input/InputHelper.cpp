/*
 * Answers questions about single touches by looking them up afresh in the engine's list on each
 * call. Everything goes through FindTouch, whose null for a missing touch becomes false or a zero
 * position.
 */
#include "framework/core/input/InputHelper.h"

#include "engine/canvas/Canvases.h"
#include "engine/platform/Input.h"

namespace VeskLib::InputHelper {
namespace {

using engine::TouchPhase;

const engine::Touch* FindTouch(int index) {
    const auto touches = engine::Input::Touches();
    // A negative index turns into a huge unsigned number and so fails the same test as one past
    // the end.
    return static_cast<std::size_t>(index) < touches.size() ? &touches[index] : nullptr;
}

bool IsInPhase(int index, TouchPhase phase) {
    const engine::Touch* touch = FindTouch(index);
    return touch && touch->phase == phase;
}

bool IsOverUI(int index) {
    return engine::Canvases::IsOverUi(GetTouchPosition(index));
}

}  // namespace

bool IsTouchDown(int index) {
    return IsInPhase(index, TouchPhase::Began);
}
bool IsTouchDownNoUI(int index) {
    // The phase comes first, or a missing touch would be tested against the UI at position zero.
    return IsTouchDown(index) && !IsOverUI(index);
}
bool IsTouchUp(int index) {
    return IsInPhase(index, TouchPhase::Ended);
}
bool IsTouchCanceled(int index) {
    return IsInPhase(index, TouchPhase::Canceled);
}

bool IsTouch(int index) {
    const engine::Touch* touch = FindTouch(index);
    return touch && touch->IsHeld();
}

bool IsTouchNoUI(int index) {
    return IsTouch(index) && !IsOverUI(index);
}

// Zero is also a valid position, so ask IsTouch first where the difference matters.
engine::Vec2 GetTouchPosition(int index) {
    const engine::Touch* touch = FindTouch(index);
    return touch ? touch->position : engine::Vec2(0);
}

}  // namespace VeskLib::InputHelper
