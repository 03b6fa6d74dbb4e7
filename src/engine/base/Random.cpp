/*
 * Turns a 64-bit state into numbers, and those into ranges, points and rotations. Everything draws
 * through `Next`, so the number and order of draws decide what a seed yields. `Random` shares one
 * generator per run, which starts from seed 0.
 */
#include "engine/base/Random.h"

#include "engine/base/RunLocal.h"

namespace engine {
namespace {

RunLocal<Generator> g_generator;

}  // namespace

/// SplitMix64, whose streams for neighbouring seeds are unrelated.
std::uint32_t Generator::Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Generator::Value() {
    // 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / kLargest;
}

int Generator::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Scales the draw by span / 2^32 without a modulo. Crossed limits count downwards: `Range(5,
    // 2)` gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>((Next() * static_cast<std::uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

Vec2 Generator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the squared radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Generator::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so an even height spreads points evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Generator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quat Generator::Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

Generator& Random() {
    return *g_generator;
}

}  // namespace engine
