/*
 * Builds delayed calls from one small coroutine: each public function only picks the kind of wait,
 * and Defer starts the coroutine on the owner, which ties the call to the owner's life.
 */
#include "framework/core/time/BehaviourExt.h"

namespace VeskLib {
namespace {

using engine::Component;
using engine::RoutineHandle;

// Takes both parameters by value, because the coroutine resumes after its caller has returned and
// references would dangle by then.
engine::Routine CallAfter(engine::Wait wait, std::function<void()> action) {
    co_yield wait;
    action();
}

RoutineHandle Defer(engine::Ref<Component> owner, engine::Wait wait, std::function<void()> action) {
    return owner->Run(CallAfter(wait, std::move(action)));
}

}  // namespace

RoutineHandle BehaviourExt::InvokeAfter(Component* owner, float seconds, std::function<void()> action) {
    return Defer(owner, engine::Seconds(seconds), std::move(action));
}

RoutineHandle BehaviourExt::InvokeAfterRealtime(Component* owner, float seconds, std::function<void()> action) {
    return Defer(owner, engine::RealSeconds(seconds), std::move(action));
}

RoutineHandle BehaviourExt::InvokeNextFrame(Component* owner, std::function<void()> action) {
    return Defer(owner, engine::NextFrame(), std::move(action));
}

RoutineHandle BehaviourExt::InvokeEndOfFrame(Component* owner, std::function<void()> action) {
    return Defer(owner, engine::EndOfFrame(), std::move(action));
}

}  // namespace VeskLib
