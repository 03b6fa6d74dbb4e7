#pragma once

#include "engine/base/Math.h"

/// Questions about this frame's touches, by index, oldest first. A touch that doesn't exist answers false and zero.
namespace VeskLib::InputHelper {

bool IsTouchDown(int index);
bool IsTouchDownNoUI(int index);
bool IsTouchUp(int index);
/// Taken away by the system, as when the window loses the focus.
bool IsTouchCanceled(int index);
/// Held, from the frame in which it began.
bool IsTouch(int index);
bool IsTouchNoUI(int index);
/// In screen pixels.
engine::Vec2 GetTouchPosition(int index);

}  // namespace VeskLib::InputHelper
