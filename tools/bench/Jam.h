#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Math.h"

namespace bench {

/// The test piece of the crowd benchmarks: bodies in a walled lane, all walking at the wall across its end (z = 0).
struct Jam {
    struct Wall {
        engine::Vec3 center;
        engine::Vec3 size;
    };

    static constexpr float kRadius = 0.35f;
    /// Steps are timed in batches, so that a slow benchmark needs no second run, with its long settling.
    static constexpr int kBatch = 100;

    explicit Jam(const benchmark::State& state);

    /// Adds the counters `through` (bodies beyond the wall) and `spacing` (the mean distance to the nearest
    /// neighbour, in diameters and at most 1).
    static void Report(benchmark::State& state, const std::vector<engine::Vec3>& places);
    /// The sizes and units that the two benchmarks share.
    static void Configure(benchmark::internal::Benchmark* benchmark);

    /// Enough for the last row to have run into the jam.
    int settlingSteps = 0;
    std::vector<Wall> walls;
    std::vector<engine::Vec3> starts;
    std::vector<engine::Vec3> velocities;
};

}  // namespace bench
