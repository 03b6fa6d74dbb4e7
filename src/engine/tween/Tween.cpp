#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using StatePointer = std::shared_ptr<TweenState>;

/// In the order they were made, so that the later of two tweens of one value wins.
RunLocal<std::vector<StatePointer>> Playing;

Lifetime LifeOf(const Tracked* tracked) {
    return tracked ? tracked->Life() : Lifetime();
}

StatePointer NewState(const Tracked* target) {
    StatePointer state = Playing->emplace_back(std::make_shared<TweenState>());
    state->target = LifeOf(target);
    return state;
}

void Collect(const StatePointer& state, Lifetime target, std::vector<StatePointer>& found) {
    if (!state->IsActive()) return;
    if (state->target == target) found.push_back(state);
    for (const TweenState::Step& step : state->steps) Collect(step.tween, target, found);
}

std::vector<StatePointer> TweensOf(const Tracked* target) {
    std::vector<StatePointer> found;
    if (!target) return found;
    for (const StatePointer& state : *Playing) {
        if (!state->inSequence) Collect(state, target->Life(), found);
    }
    return found;
}

void PlayToEnd(TweenState& state) {
    if (state.loops != Tween::kEndless) state.PlayTo(TweenState::kEnd);
}

}  // namespace

Tween Tween::Create(const Tracked* target, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin) {
    const StatePointer state = NewState(target);
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

StatePointer Tween::State() const {
    StatePointer state = m_state.lock();
    return state && state->IsActive() ? state : nullptr;
}

template <class Field, class Value>
Tween Tween::Set(Field TweenState::*field, Value value) {
    if (const StatePointer state = State()) (*state).*field = std::move(value);
    return *this;
}

Tween Tween::Ease(EasingType type) {
    return Set(&TweenState::ease, type);
}
Tween Tween::Delay(float seconds) {
    return Set(&TweenState::delay, seconds);
}
Tween Tween::RealTime(bool realTime) {
    return Set(&TweenState::realTime, realTime);
}
Tween Tween::BindTo(const Tracked* owner) {
    return Set(&TweenState::owner, LifeOf(owner));
}
Tween Tween::Reusable() {
    return Set(&TweenState::reusable, true);
}
Tween Tween::OnStart(std::function<void()> callback) {
    return Set(&TweenState::onStart, std::move(callback));
}
Tween Tween::OnUpdate(std::function<void()> callback) {
    return Set(&TweenState::onUpdate, std::move(callback));
}
Tween Tween::OnComplete(std::function<void()> callback) {
    return Set(&TweenState::onComplete, std::move(callback));
}

Tween Tween::Loops(int count, LoopMode mode) {
    return Set(&TweenState::loops, count < 0 ? kEndless : std::max(count, 1)).Set(&TweenState::loopMode, mode);
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    const StatePointer state = State();
    return state && !state->paused && !state->complete;
}

void Tween::Pause() {
    Set(&TweenState::paused, true);
}
void Tween::Resume() {
    Set(&TweenState::paused, false);
}
void Tween::Kill() {
    Set(&TweenState::killed, true);
}

void Tween::Restart() {
    if (const StatePointer state = State()) state->Rewind();
}

void Tween::Complete() {
    if (const StatePointer state = State()) PlayToEnd(*state);
}

Sequence Sequence::Create(const Tracked* owner) {
    return Sequence(NewState(owner));
}

Sequence Sequence::At(float seconds, Tween tween) {
    const StatePointer state = State();
    const StatePointer step = tween.State();
    if (state && step) {
        step->inSequence = true;
        state->steps.push_back({seconds, step});
        state->duration = std::max(state->duration, seconds + step->Span());
    }
    return *this;
}

Sequence Sequence::With(Tween tween) {
    const StatePointer state = State();
    return state ? At(state->lastStart, tween) : *this;
}

Sequence Sequence::Then(Tween tween) {
    return Wait(0).With(tween);
}

Sequence Sequence::Wait(float seconds) {
    if (const StatePointer state = State()) {
        state->lastStart = state->duration;
        state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::Call(std::function<void()> callback) {
    return IsActive() ? Then(Create(nullptr).OnComplete(std::move(callback))) : *this;
}

void KillTweens(const Tracked* target) {
    for (const StatePointer& state : TweensOf(target)) state->killed = true;
}

void CompleteTweens(const Tracked* target) {
    for (const StatePointer& state : TweensOf(target)) PlayToEnd(*state);
}

bool IsTweening(const Tracked* target) {
    return std::ranges::any_of(TweensOf(target), [](const StatePointer& state) { return !state->complete; });
}

void AdvanceTweens() {
    // Tweens that callbacks make now wait for the next frame.
    const std::size_t count = Playing->size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *(*Playing)[i];
        if (state.inSequence || state.paused || state.complete) continue;
        state.elapsed += state.realTime ? Time::RealDelta() : Time::Delta();
        state.PlayTo(state.elapsed);
    }
    std::erase_if(*Playing, [](const StatePointer& state) { return state->inSequence || !state->IsActive(); });
}

}  // namespace engine
