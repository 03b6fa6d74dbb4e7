/*
 * Measures how many draw calls the device gets through in a millisecond and stores whether that
 * counts as low quality. The first request starts a routine that spreads the test over several
 * frames; requests made meanwhile join its waiting list. At the end the verdict is stored and
 * everyone waiting is called.
 */
#include "publishing/device/DevicePerformanceDetecter.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Rendering.h"
#include "engine/storage/Preferences.h"
#include "publishing/core/Texts.h"

namespace Relay {

using namespace engine;

namespace {

constexpr float kLowestGoodScore = 120;
constexpr int kFrames = 11;
constexpr int kDrawsPerBatch = 100;
constexpr int kMostBatches = 1000;
constexpr int kFrameBudgetMs = 16;
constexpr float kOutOfSightZ = -10000;

struct Totals {
    std::int64_t draws = 0;
    std::int64_t milliseconds = 0;
};

bool ReadFlag(const std::string& name) {
    const bool value = Preferences::GetInt("DevicePerformanceChecker." + name) == 1;
    Log::Info("Performance {} = {}", name, BoolText(value));
    return value;
}

void WriteFlag(const std::string& name, bool value) {
    Preferences::SetInt("DevicePerformanceChecker." + name, value);
    Log::Info("Performance Set{} {}", name, BoolText(value));
}

/// Each batch adds the frame's running time, not its own; the score's threshold is set for that way of counting.
void MeasureFrame(Totals& totals) {
    using namespace std::chrono;
    Mat4 place(1);
    place[3].z = kOutOfSightZ;
    const auto start = steady_clock::now();
    std::int64_t sum = 0;
    // If every batch took 2 ms, the sum would run 2, 6, 12, 20 and the frame would stop after four
    // batches, with 400 draws. The cap on batches ends the loop when the clock still reads less
    // than a whole millisecond.
    for (int batch = 0; batch < kMostBatches && sum <= kFrameBudgetMs; ++batch) {
        Rendering::DrawNow(ModelAsset::Sphere(), Material::Default(), place, kDrawsPerBatch);
        sum += duration_cast<milliseconds>(steady_clock::now() - start).count();
        totals.draws += kDrawsPerBatch;
    }
    totals.milliseconds += sum;
}

}  // namespace

void DevicePerformanceDetecter::StartDetect(Action onDetected) {
    if (GetIsDetected()) return onDetected();
    DevicePerformanceDetecter& detecter = inst();
    detecter.m_waiting.push_back(onDetected);
    // Only the request that finds the list empty starts the routine, so a test under way is never
    // doubled.
    if (detecter.m_waiting.size() == 1) detecter.Run(detecter.Measure());
}

bool DevicePerformanceDetecter::GetIsDetected() {
    return ReadFlag("IsDetected");
}

bool DevicePerformanceDetecter::GetIsLowQuality() {
    return ReadFlag("IsLowQuality");
}

void DevicePerformanceDetecter::OnTestEnd(float score) {
    WriteFlag("IsDetected", true);
    // A score of exactly 120 still passes.
    WriteFlag("IsLowQuality", score < kLowestGoodScore);
}

Routine DevicePerformanceDetecter::Measure() {
    co_yield EndOfFrame();
    Log::Info("Performance\u00a0test\u00a0begin----------------");
    Totals totals;
    for (int frame = 0; frame < kFrames; ++frame) {
        co_yield EndOfFrame();
        MeasureFrame(totals);
    }
    // With no time measured, the score is infinite, which avoids a division by zero and passes the
    // threshold.
    const float score = totals.milliseconds == 0
                            ? std::numeric_limits<float>::infinity()
                            : static_cast<float>(totals.draws) / static_cast<float>(totals.milliseconds);
    Log::Info(
        "Performance\u00a0test\u00a0draw\u00a0mesh\u00a0time(MS):\u00a0{},\u00a0draw\u00a0times:\u00a0{},\u00a0score:"
        "\u00a0{}",
        totals.milliseconds / (kFrames - 1), totals.draws / (kFrames - 1), score);
    // The verdict is stored before the handlers run, so they can already query it, and a new
    // request from one of them is answered at once.
    OnTestEnd(score);
    // The list is moved out first, so the loop doesn't depend on the member while handlers run.
    const std::vector<Action> waiting = std::exchange(m_waiting, {});
    for (const Action& onDetected : waiting) onDetected();
}

}  // namespace Relay
