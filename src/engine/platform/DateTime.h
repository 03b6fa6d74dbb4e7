#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {

class Node;
struct Reader;

/// A date and time as the device's wall clock shows it: local, without a zone, so every day has 24 hours.
/// Arithmetic stays within the years 1 to 9999. A default DateTime is Min(), which stands for "never".
class DateTime {
public:
    constexpr DateTime() = default;
    /// Months and days count from 1. Throws std::invalid_argument for a moment that no calendar has.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    /// The device's clock. The player can set it back.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// Conversions from and to seconds since 1970-01-01 00:00 UTC, through the device's present time zone.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    std::int64_t ToUnixSeconds() const;

    /// Reads what ToString writes (also with a "T" for the blank, or the date alone) and the dates of HTTP headers
    /// ("Sun, 06 Nov 1994 08:49:37 GMT"), which are turned into local time.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2027-03-01 09:30:00", followed by ".250000" when there is a fraction of a second.
    std::string ToString() const;
    /// Content and saves hold that text.
    void Read(const Node& node, const Reader&);
    Node Write() const;

    /// The midnight with which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromMicroseconds(m_sinceMin.Microseconds() % TimeSpan::kDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return m_sinceMin.Hours(); }
    int Minute() const { return m_sinceMin.Minutes(); }
    int Second() const { return m_sinceMin.Seconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime earlier) const { return m_sinceMin - earlier.m_sinceMin; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan m_sinceMin;
};

}  // namespace engine
