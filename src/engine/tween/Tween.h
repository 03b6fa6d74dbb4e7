#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/tween/Easing.h"

namespace engine {

struct TweenState;

enum class LoopMode { Repeat, BackAndForth };

/// Names one running animation; Tweens.h makes them. The handle may be empty or outlive the animation, and then every
/// call does nothing.
///
/// A tween plays from the next tween step (after Update, before LateUpdate), also when its duration is zero, so options
/// can be chained after making it. Unless told otherwise it runs once, on scaled time, with QUAD_OUT. It ends silently
/// when its target is destroyed, and goes on while the target is merely inactive.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    /// `apply` receives the eased progress. `begin` runs once, after the delay and before the first `apply`.
    static Tween Create(const Tracked* target, float seconds, std::function<void(float)> apply,
                        std::function<void()> begin = {});

    Tween Ease(EasingType type);
    Tween Delay(float seconds);
    Tween RealTime(bool realTime = true);
    /// `count` passes in all. A sequence always repeats, whatever the mode.
    Tween Loops(int count, LoopMode mode = LoopMode::Repeat);
    /// Ends it with `owner` too: for callbacks that use something other than the target.
    Tween BindTo(const Tracked* owner);
    /// Keeps it after it completes, for `Restart`.
    Tween Reusable();
    /// When the delay is over.
    Tween OnStart(std::function<void()> callback);
    Tween OnUpdate(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);

    /// Waiting, playing or paused; a reusable tween stays active until it is killed.
    bool IsActive() const;
    /// Active, and neither paused nor complete.
    bool IsPlaying() const;
    void Pause();
    void Resume();
    /// Plays again from the start, with its delays and its first start values.
    void Restart();
    /// Jumps to the end at once, with the callbacks on the way. An endless tween has none and plays on.
    void Complete();
    /// Stops where it is, without callbacks.
    void Kill();

protected:
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}
    /// None unless it is active.
    std::shared_ptr<TweenState> State() const;

private:
    friend class Sequence;

    template <class Field, class Value>
    Tween Set(Field TweenState::*field, Value value);

    std::weak_ptr<TweenState> m_state;
};

/// Tweens on one timeline. A tween that is added keeps its ease, delay and callbacks, and from then on follows the
/// sequence's clock; give it its options first. The sequence's own options end the chain.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(const Tracked* owner);

    /// After everything added so far.
    Sequence Then(Tween tween);
    /// Together with what the last `Then`, `Wait` or `Call` added.
    Sequence With(Tween tween);
    Sequence At(float seconds, Tween tween);
    Sequence Wait(float seconds);
    Sequence Call(std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<TweenState> state) : Tween(std::move(state)) {}
};

/// Kills every tween and sequence made for `target`.
void KillTweens(const Tracked* target);
void CompleteTweens(const Tracked* target);
bool IsTweening(const Tracked* target);

/// The frame's tween step.
void AdvanceTweens();

}  // namespace engine
