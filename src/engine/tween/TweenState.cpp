#include "engine/tween/TweenState.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Takes a copy, since the callback may replace itself.
void Notify(std::function<void()> callback) {
    if (callback) Guarded(callback);
}

}  // namespace

void TweenState::PlayTo(double seconds) {
    const unsigned rewindsBefore = rewinds;
    const double played = seconds - delay;
    if (Interrupted(rewindsBefore) || played < 0) return;

    if (!std::exchange(started, true)) Notify(onStart);
    if (Interrupted(rewindsBefore)) return;

    const bool ends = duration <= 0 || played == kEnd || (loops != Tween::kEndless && played >= duration * loops);
    const int wantedPass = ends ? std::max(loops - 1, 0) : static_cast<int>(played / duration);
    const double intoPass = ends ? kEnd : played - wantedPass * static_cast<double>(duration);
    // A setter that throws would do so in every frame.
    if (!Guarded([&] { apply ? Show(wantedPass, intoPass) : PlaySteps(wantedPass, intoPass); })) killed = true;

    if (!Interrupted(rewindsBefore)) Notify(onUpdate);
    if (!ends || Interrupted(rewindsBefore)) return;
    complete = true;
    Notify(onComplete);
}

void TweenState::Show(int wantedPass, double seconds) {
    if (begin) std::exchange(begin, {})();
    float progress = seconds == kEnd ? 1.0f : static_cast<float>(seconds / duration);
    if (loopMode == LoopMode::BackAndForth && wantedPass % 2 == 1) progress = 1 - progress;
    // Not every curve meets its ends exactly.
    apply(progress > 0 && progress < 1 ? Easing::Ease(ease, progress) : progress);
}

void TweenState::PlaySteps(int wantedPass, double seconds) {
    const unsigned rewindsBefore = rewinds;
    for (;; ++pass) {
        const double reached = pass < wantedPass ? kEnd : seconds;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step step = steps[i];
            step.tween->PlayTo(reached - step.start);
            if (Interrupted(rewindsBefore)) return;
        }
        if (pass >= wantedPass) return;
        for (const Step& step : steps) step.tween->Rewind();
    }
}

void TweenState::Rewind() {
    ++rewinds;
    elapsed = 0;
    pass = 0;
    started = complete = paused = false;
    for (const Step& step : steps) step.tween->Rewind();
}

float TweenState::Span() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

bool TweenState::IsActive() const {
    return !killed && !target.HasEnded() && !owner.HasEnded() && (reusable || !complete);
}

}  // namespace engine
