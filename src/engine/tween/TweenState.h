#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// The timeline behind a `Tween` or a `Sequence`. It only moves forwards; its callbacks may stop or rewind it.
struct TweenState {
    static constexpr double kEnd = std::numeric_limits<double>::infinity();

    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// Plays up to `seconds` after its making, the delay included.
    void PlayTo(double seconds);
    void Rewind();
    /// Seconds from its making to its end; one pass when it is endless.
    float Span() const;
    bool IsActive() const;

    Lifetime target;
    Lifetime owner;
    float delay = 0;
    float duration = 0;  // of one pass
    EasingType ease = EasingType::QUAD_OUT;
    int loops = 1;
    LoopMode loopMode = LoopMode::Repeat;
    bool realTime = false;
    bool reusable = false;

    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Step> steps;  // of a sequence
    float lastStart = 0;      // where Sequence::With puts its tween
    bool inSequence = false;

    double elapsed = 0;
    int pass = 0;
    unsigned rewinds = 0;
    bool paused = false;
    bool started = false;
    bool complete = false;
    bool killed = false;

private:
    bool Interrupted(unsigned rewindsBefore) const { return complete || !IsActive() || rewinds != rewindsBefore; }
    void Show(int wantedPass, double seconds);
    void PlaySteps(int wantedPass, double seconds);
};

}  // namespace engine
