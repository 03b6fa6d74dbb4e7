/*
 * Converts between dates and counts of seconds or milliseconds since the start of 1970, through
 * time spans measured in microseconds.
 */
#pragma once

#include "engine/platform/DateTime.h"

/// Timestamps in seconds (Unix) and milliseconds (Java). Dates are taken at face value, without a time zone.
namespace Relay::Util {

inline constexpr std::int64_t kMillisecond = engine::TimeSpan::kSecond / 1000;

inline engine::DateTime StartTimeOfTimestamp() {
    return {1970, 1, 1};
}
inline engine::DateTime ConvertUnixTimestampToDate(std::int64_t seconds) {
    return StartTimeOfTimestamp().AddSeconds(static_cast<double>(seconds));
}
inline engine::DateTime ConvertJavaTimestampToDate(std::int64_t milliseconds) {
    // 1500 splits into one second and 500 milliseconds; before 1970 both parts are negative, so
    // they still add up.
    const auto rest = engine::TimeSpan::FromMicroseconds(milliseconds % 1000 * kMillisecond);
    return ConvertUnixTimestampToDate(milliseconds / 1000) + rest;
}
inline std::int64_t ConvertDateTimeToUnixTimestamp(engine::DateTime date) {
    // Integer division drops the part of a second that remains.
    return (date - StartTimeOfTimestamp()).Microseconds() / engine::TimeSpan::kSecond;
}
inline std::int64_t ConvertDateTimeToJavaTimestamp(engine::DateTime date) {
    return (date - StartTimeOfTimestamp()).Microseconds() / kMillisecond;
}

}  // namespace Relay::Util
