/*
 * Holds the run's clocks in one struct and answers all queries from it. `BeginFrame` moves the
 * real and scaled clocks on; `NextFixedStep` then lets the step clock catch up, one step per call,
 * until it answers false. While it answers true, `Delta` and the scaled time speak for the step
 * instead of the frame.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/RunLocal.h"

namespace engine::Time {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    double stepNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

RunLocal<Clocks> g_clocks;

}  // namespace

float Delta() {
    return g_clocks->inFixedStep ? kFixedStep : g_clocks->delta;
}
float RealDelta() {
    return g_clocks->realDelta;
}
float Now() {
    return static_cast<float>(PreciseNow());
}
float RealNow() {
    return static_cast<float>(PreciseRealNow());
}
double PreciseNow() {
    return g_clocks->inFixedStep ? g_clocks->stepNow : g_clocks->now;
}
double PreciseRealNow() {
    return g_clocks->realNow;
}
std::int64_t FrameCount() {
    return g_clocks->frame;
}
float Scale() {
    return g_clocks->scale;
}
void SetScale(float scale) {
    g_clocks->scale = std::max(0.0f, scale);
}
bool InFixedStep() {
    return g_clocks->inFixedStep;
}

// With the frame at 0.05 s and the last step at 0.04 s, this gives 0.5. The cap matters while due
// steps haven't been taken yet.
float FixedStepFraction() {
    return std::min(1.0f, static_cast<float>(g_clocks->now - g_clocks->stepNow) / kFixedStep);
}

void BeginFrame(float realSeconds) {
    Clocks& clocks = *g_clocks;
    clocks.realDelta = realSeconds;
    // The cap comes before the scale, so slow motion shortens a stalled frame further.
    clocks.delta = std::min(realSeconds, kMaxDelta) * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;
    ++clocks.frame;
}

bool NextFixedStep() {
    Clocks& clocks = *g_clocks;
    clocks.inFixedStep = clocks.stepNow + kFixedStep <= clocks.now;
    if (clocks.inFixedStep) clocks.stepNow += kFixedStep;
    return clocks.inFixedStep;
}

}  // namespace engine::Time
