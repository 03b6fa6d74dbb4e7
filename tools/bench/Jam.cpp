/*
 * Lays out the walled lane and the crowd for the physics benchmarks, and measures how the crowd
 * ended up. The constructor derives everything from the benchmark's first argument, and Report
 * takes only final positions, so that it works for any physics engine.
 */
#include "Jam.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kLaneWidth = 30;
constexpr float kLaneLength = 400;
constexpr float kWallThickness = 0.5f;
constexpr float kStartSpacing = 0.76f;
constexpr float kSpeed = 3;
constexpr float kSpareSeconds = 3;

}  // namespace

Jam::Jam(const benchmark::State& state) {
    // Half of 30 + 0.5 is 15.25, which puts the inner faces of the side walls at x = -15 and 15.
    const float side = (kLaneWidth + kWallThickness) / 2;
    walls = {{{0, 1, kWallThickness / 2}, {kLaneWidth + 2 * kWallThickness, 4, kWallThickness}},
             {{-side, 1, -kLaneLength / 2}, {kWallThickness, 4, kLaneLength}},
             {{side, 1, -kLaneLength / 2}, {kWallThickness, 4, kLaneLength}}};

    // The fixed seed gives each run of a given size the same crowd.
    Generator random(1);
    const int columns = static_cast<int>(kLaneWidth / kStartSpacing) - 1;
    // The count must be at least 1, since the last start is read below.
    for (int i = 0; i < state.range(0); ++i) {
        const float x = (i % columns + 1) * kStartSpacing - kLaneWidth / 2 + random.Range(-0.02f, 0.02f);
        const int row = i / columns + 1;
        // With 38 columns, body 9999 lands in row 264, at z = -200.64, well inside the lane.
        starts.emplace_back(x, 0, -row * kStartSpacing);
        velocities.push_back(kForward * kSpeed * random.Range(0.8f, 1.2f));
    }
    // Packed tight, the crowd is about two thirds as deep as it starts.
    settlingSteps = CeilToInt((kSpareSeconds - starts.back().z / 2 / kSpeed) / Time::kFixedStep);
}

void Jam::Report(benchmark::State& state, const std::vector<Vec3>& places) {
    constexpr float kDiameter = 2 * kRadius;
    double spacing = 0;
    for (const Vec3& place : places) {
        // Starting from one diameter caps the result, so a body with no neighbour in touch counts
        // as 1 and overlap pulls the mean below 1.
        float sqrNearest = kDiameter * kDiameter;
        for (const Vec3& other : places) {
            if (&other != &place) sqrNearest = std::min(sqrNearest, SqrDistance(place, other));
        }
        spacing += std::sqrt(sqrNearest) / kDiameter;
    }
    state.counters["spacing"] = spacing / static_cast<double>(places.size());
    state.counters["through"] =
        static_cast<double>(std::ranges::count_if(places, [](Vec3 place) { return place.z > 0; }));
}

void Jam::Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
