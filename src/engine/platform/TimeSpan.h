/*
 * Stores a length of time as one signed count of microseconds, so that sums and comparisons are
 * plain integer arithmetic. Fractional amounts come in through Scaled, which rounds and clamps
 * them; the Total functions give them back as doubles, and the clock functions split the count
 * into whole parts.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A signed length of calendar time, exact to the microsecond. Lengths beyond 20,000 years are clamped.
class TimeSpan {
public:
    // Each unit is a multiple of the one before, all in microseconds, so dividing a count by a
    // unit converts it.
    static constexpr std::int64_t kSecond = 1'000'000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr TimeSpan() = default;

    // Takes the count as it is, with no rounding or clamping, which also lets it run at compile
    // time.
    static constexpr TimeSpan FromMicroseconds(std::int64_t microseconds) { return TimeSpan(microseconds); }
    static TimeSpan FromSeconds(double seconds) { return Scaled(seconds, kSecond); }
    static TimeSpan FromMinutes(double minutes) { return Scaled(minutes, kMinute); }
    static TimeSpan FromHours(double hours) { return Scaled(hours, kHour); }
    static TimeSpan FromDays(double days) { return Scaled(days, kDay); }

    constexpr std::int64_t Microseconds() const { return m_microseconds; }
    // The unit is converted to double for the division, so the fraction is kept: 1,500,000
    // microseconds give 1.5.
    constexpr double TotalSeconds() const { return static_cast<double>(m_microseconds) / kSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_microseconds) / kMinute; }
    constexpr double TotalHours() const { return static_cast<double>(m_microseconds) / kHour; }
    constexpr double TotalDays() const { return static_cast<double>(m_microseconds) / kDay; }

    /// The span as a clock shows it: whole days, then 0-23 hours, 0-59 minutes, 0-59 seconds. All carry its sign.
    constexpr int Days() const { return static_cast<int>(m_microseconds / kDay); }
    // The remainder is taken first, then the division, and both round towards zero. A span of -90
    // minutes therefore shows 0 days, -1 hour and -30 minutes, so print the sign once and the
    // parts without it.
    constexpr int Hours() const { return static_cast<int>(m_microseconds % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(m_microseconds % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_microseconds % kMinute / kSecond); }

    // The result isn't clamped again. Two spans at the 20,000-year limit add up to about 1.3e18,
    // which still fits.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_microseconds + other.m_microseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_microseconds - other.m_microseconds); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_microseconds); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Private and explicit, so that a bare number can't become a span without its unit being
    // named.
    constexpr explicit TimeSpan(std::int64_t microseconds) : m_microseconds(microseconds) {}
    static TimeSpan Scaled(double amount, std::int64_t unit);

    std::int64_t m_microseconds = 0;
};

}  // namespace engine
