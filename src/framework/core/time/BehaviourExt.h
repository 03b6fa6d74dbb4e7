#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace VeskLib {

/// Delayed calls. Each is a routine of `owner`: it is dropped when the owner's object is deactivated or destroyed
/// first, and the handle can stop it.
inline namespace BehaviourExt {

engine::RoutineHandle InvokeAfter(engine::Component* owner, float seconds, std::function<void()> action);
engine::RoutineHandle InvokeAfterRealtime(engine::Component* owner, float seconds, std::function<void()> action);
engine::RoutineHandle InvokeNextFrame(engine::Component* owner, std::function<void()> action);
/// After this frame has been drawn.
engine::RoutineHandle InvokeEndOfFrame(engine::Component* owner, std::function<void()> action);

}  // namespace BehaviourExt
}  // namespace VeskLib
