/*
 * Converts a fractional amount of a unit to whole microseconds.
 */
#include "engine/platform/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimeSpan TimeSpan::Scaled(double amount, std::int64_t unit) {
    // About 6.3e17 microseconds, well within the 9.2e18 that 64 bits hold, so the rounding can't
    // overflow.
    constexpr double kLongest = 20'000 * 365.25 * kDay;
    // NaN would pass through the clamp, and rounding it has no defined result.
    if (std::isnan(amount)) return {};
    return TimeSpan(std::llround(std::clamp(amount * static_cast<double>(unit), -kLongest, kLongest)));
}

}  // namespace engine
