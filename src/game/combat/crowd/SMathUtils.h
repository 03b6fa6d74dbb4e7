#pragma once

#include <bit>
#include <cstdint>

#include "engine/base/Math.h"

/// Directions for loops that need thousands a step. Lengths come out up to 0.2 % short.
namespace game::SMathUtils {

inline float FastInvSqrt(float x) {
    constexpr std::uint32_t kFirstGuess = 0x5F3759DF;
    const float y = std::bit_cast<float>(kFirstGuess - static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(x) >> 1));
    return y * (1.5f - 0.5f * x * y * y);
}

/// A zero vector stays zero.
inline engine::Vec3 FastNormalized(engine::Vec3 v) {
    return v * FastInvSqrt(engine::SqrLength(v));
}
inline engine::Vec2 FastNormalized(engine::Vec2 v) {
    return v * FastInvSqrt(engine::SqrLength(v));
}

}  // namespace game::SMathUtils
