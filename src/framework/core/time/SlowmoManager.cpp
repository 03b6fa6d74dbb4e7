/*
 * Moves the global time scale with one tween at a time. A pulse chains two moves, there and back
 * to 1, and its priority guards it until the second has ended.
 */
#include "framework/core/time/SlowmoManager.h"

#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/time/PauseManager.h"

namespace VeskLib {
namespace {

using engine::EasingType;

/// A pause that began on the way here remembers a passing scale; restoring that would leave the game slow for good.
void OutlastPause() {
    const engine::Ref<PauseManager> pause = Get<PauseManager>();
    // If a pause began at 0.6 during the way back, the tween still runs on to 1, and 1 then
    // replaces the stored 0.6.
    if (pause && pause->IsPaused()) pause->SetResumeTimeScale(engine::Time::Scale());
}

}  // namespace

void SlowmoManager::SlowMoPulse(float targetTimescale, float attack, float sustain, float decay, int priority) {
    // An equal priority replaces the running pulse: against a 5, another 5 is accepted and a 4 is
    // dropped. With no pulse the stored value is the lowest int, so nothing is refused.
    if (priority < m_lastSlowmoPriority) return;
    m_lastSlowmoPriority = priority;
    MoveTimeScale(targetTimescale, attack, EasingType::CUBIC_OUT).OnComplete([this, sustain, decay] {
        MoveTimeScale(1, decay, EasingType::CUBIC_IN).Delay(sustain).OnComplete([this] {
            m_lastSlowmoPriority = kNoPulse;
            OutlastPause();
        });
    });
}

void SlowmoManager::SlowMoPulse(const SlowMoParameters& parameters) {
    SlowMoPulse(parameters.TimeScale, parameters.Attack, parameters.Sustain, parameters.Decay, parameters.Priority);
}

void SlowmoManager::SmoothTimeScale(float targetTimescale, float duration) {
    MoveTimeScale(targetTimescale, duration, EasingType::CUBIC_OUT).OnComplete(OutlastPause);
}

engine::Tween SlowmoManager::MoveTimeScale(float target, float seconds, EasingType ease) {
    // Two live tweens would both write the scale.
    m_previousTweener.Kill();
    const engine::Animatable<float> timeScale{this, engine::Time::Scale, engine::Time::SetScale};
    // Real time is needed because the tween changes the very scale that would otherwise drive it;
    // at a target of 0 the way back would never start.
    m_previousTweener = engine::Tweens::To(timeScale, target, seconds).Ease(ease).RealTime();
    return m_previousTweener;
}

}  // namespace VeskLib
