/*
 * Builds punches and shakes as a list of turning points, each with a time and an offset, and plays
 * them back. Punch and Shake fill the list in rising time and close it with a zero offset at time
 * 1; Evaluate relies on that order to find the swing that is under way.
 */
#include "engine/tween/Swings.h"

#include "engine/base/Random.h"
#include "engine/base/RunLocal.h"

namespace engine {
namespace {

// One swing out and one back; fewer would leave no turning point but the closing zero.
constexpr int kFewestSwings = 2;

/// Shakes are only for show, so they leave the run's own generator alone.
RunLocal<Generator> ShakeRandom;

/// When swing `index` of `count` ends, if their lengths go 1 : 2 : 3 and so on.
float SlowingTime(int index, int count) {
    // Four swings end at 0.1, 0.3, 0.6 and 1, so they last 0.1, 0.2, 0.3 and 0.4.
    return static_cast<float>(index + 1) * static_cast<float>(index + 2) /
           (static_cast<float>(count) * static_cast<float>(count + 1));
}

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

Swings Swings::Punch(Vec4 punch, int count, float elasticity) {
    count = std::max(count, kFewestSwings);
    Swings swings;
    for (int i = 0; i < count - 1; ++i) {
        // Even turns go along the punch, odd ones against it, scaled by elasticity. With four
        // swings and elasticity 0.5 the factors are 1, -0.375 and 0.5.
        const float side = i % 2 == 0 ? 1 : -Clamp01(elasticity);
        swings.m_turns.push_back({SlowingTime(i, count), punch * side * (1 - Fraction(i, count))});
    }
    swings.m_turns.push_back({1, Vec4(0)});
    return swings;
}

Swings Swings::Shake(Vec3 strength, int count, float randomness, bool fadeOut) {
    count = std::max(count, kFewestSwings);
    Swings swings;
    Vec3 direction = ShakeRandom->OnUnitSphere();
    for (int i = 0; i < count - 1; ++i) {
        const Vec3 offset = direction * strength * (fadeOut ? 1 - Fraction(i, count) : 1);
        swings.m_turns.push_back({fadeOut ? SlowingTime(i, count) : Fraction(i + 1, count), Vec4(offset, 0)});
        const float stray = ShakeRandom->Range(-randomness, randomness);
        // Each swing heads back the opposite way, turned by the stray angle about a random axis;
        // with no randomness the shake stays on one line.
        direction = AngleAxis(stray, ShakeRandom->OnUnitSphere()) * -direction;
    }
    swings.m_turns.push_back({1, Vec4(0)});
    return swings;
}

Vec4 Swings::Evaluate(float progress, EasingType ease) const {
    // Finds the first turn later than `progress`. From time 1 on there is none, so the offset is
    // zero; before the first turn the swing starts from zero.
    const auto next = std::ranges::upper_bound(m_turns, progress, {}, &Turn::time);
    if (next == m_turns.end()) return Vec4(0);
    const Turn last = next == m_turns.begin() ? Turn{0, Vec4(0)} : next[-1];
    // The ease applies to each swing separately, and the unclamped blend lets back and elastic
    // curves overshoot a turn.
    return LerpUnclamped(last.offset, next->offset, Easing::Ease(ease, InverseLerp(last.time, next->time, progress)));
}

}  // namespace engine
