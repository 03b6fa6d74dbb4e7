#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine. Copy it to save its state.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// `high` is excluded; equal limits give `low`.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t m_state;
};

/// The run's own generator: `Random().Range(0, 3)`. Assign to it to seed it or to restore a saved state.
/// What only drawing or sound needs takes a generator of its own, so that a run is the same with and without them.
Generator& Random();

}  // namespace engine
