#include "engine/tween/ValueNoise.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Spreads every input bit over the whole word.
std::uint32_t Scramble(std::uint32_t bits) {
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B1u;
    bits = (bits ^ (bits >> 16)) * kGoldenRatio + 1;
    bits = (bits ^ (bits >> 13)) * kGoldenRatio;
    return bits ^ (bits >> 16);
}

/// Flat at both ends, so that the field has no creases along the grid lines.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

ValueNoise::ValueNoise(int seed, float frequency)
    : m_seed(Scramble(static_cast<std::uint32_t>(seed))), m_frequency(frequency) {}

float ValueNoise::Sample(float x, float y) const {
    x *= m_frequency;
    y *= m_frequency;
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto column = static_cast<std::int64_t>(left);
    const auto row = static_cast<std::int64_t>(bottom);
    const float across = Smooth(x - left);
    const float lower = std::lerp(HeightAt(column, row), HeightAt(column + 1, row), across);
    const float upper = std::lerp(HeightAt(column, row + 1), HeightAt(column + 1, row + 1), across);
    return std::lerp(lower, upper, Smooth(y - bottom));
}

float ValueNoise::HeightAt(std::int64_t column, std::int64_t row) const {
    const std::uint32_t bits =
        Scramble(Scramble(m_seed + static_cast<std::uint32_t>(column)) + static_cast<std::uint32_t>(row));
    return static_cast<float>(2.0 * bits / std::numeric_limits<std::uint32_t>::max() - 1);
}

}  // namespace engine
