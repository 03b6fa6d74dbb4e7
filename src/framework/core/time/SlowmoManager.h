#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

/// One slow-motion pulse. The durations are real seconds.
struct SlowMoParameters {
    float TimeScale = 0;
    float Attack = 0;
    float Sustain = 0;
    float Decay = 0;
    int Priority = 0;

    DESCRIBE(SlowMoParameters, (), TimeScale, Attack, Sustain, Decay, Priority)
};

/// Bends the time scale, on real time; a pause does not stop it. A singleton in the game scene.
class SlowmoManager : public engine::Component {
public:
    /// Eases to the target scale, holds it and eases back to 1. It replaces a running pulse unless that one has a
    /// higher priority.
    void SlowMoPulse(float targetTimescale, float attack, float sustain, float decay, int priority = 0);
    void SlowMoPulse(const SlowMoParameters& parameters);
    /// Cuts a running pulse, whose priority then stays in force until another pulse has ended.
    void SmoothTimeScale(float targetTimescale, float duration);

private:
    static constexpr int kNoPulse = std::numeric_limits<int>::min();

    void Awake() override { InitSingleton(this); }
    engine::Tween MoveTimeScale(float target, float seconds, engine::EasingType ease);

    engine::Tween m_previousTweener;
    int m_lastSlowmoPriority = kNoPulse;
};

}  // namespace VeskLib
