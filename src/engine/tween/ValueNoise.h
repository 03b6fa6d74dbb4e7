#pragma once

#include <cstdint>

namespace engine {

/// Smooth two-dimensional noise in [-1, 1]: random heights on a grid, blended between the grid points.
/// The same seed always gives the same field.
class ValueNoise {
public:
    /// `frequency` is the number of grid cells per unit.
    explicit ValueNoise(int seed = 0, float frequency = 1);

    float Sample(float x, float y) const;

private:
    float HeightAt(std::int64_t column, std::int64_t row) const;

    std::uint32_t m_seed;
    float m_frequency;
};

}  // namespace engine
