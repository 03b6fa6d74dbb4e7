/*
 * Keeps a moment as the time since the start of year 1, and converts it to and from calendar
 * fields, Unix seconds and text. Fields become a span through SinceMin, which refuses dates that
 * don't exist, and DateOf leads back to them. Moments are in the device's local time, so the Unix
 * and HTTP conversions bring in its UTC offset. Each text parser gives nothing when the form
 * doesn't fit, which lets Parse try one after the other.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/assets/Node.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay{chrono::year{1} / 1 / 1};
constexpr chrono::sys_days kDayAfterLast{chrono::year{kLastYear + 1} / 1 / 1};
// One microsecond short of the year 10000, so the last moment is 9999-12-31 23:59:59.999999.
constexpr TimeSpan kWholeRange = TimeSpan::FromMicroseconds((kDayAfterLast - kFirstDay).count() * TimeSpan::kDay - 1);

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

std::optional<TimeSpan> SinceMin(const Fields& f) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // Checked before the calendar types are built, because a month or day too large for them would
    // be held as some unspecified value.
    if (!within(f.year, 1, kLastYear) || !within(f.month, 1, 12) || !within(f.day, 1, 31) || !within(f.hour, 0, 23) ||
        !within(f.minute, 0, 59) || !within(f.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year{f.year} / f.month / f.day;
    // Days up to 31 have passed so far; this turns away the likes of 30 February, and 29 February
    // outside leap years.
    if (!date.ok()) return std::nullopt;
    return TimeSpan::FromMicroseconds((chrono::sys_days{date} - kFirstDay).count() * TimeSpan::kDay +
                                      f.hour * TimeSpan::kHour + f.minute * TimeSpan::kMinute +
                                      f.second * TimeSpan::kSecond);
}

chrono::year_month_day DateOf(TimeSpan sinceMin) {
    return kFirstDay + chrono::days{sinceMin.Days()};
}

DateTime LocalUnixEpoch() {
    // What the local clock showed at the epoch: with an offset of two hours, Unix second 0 is
    // 1970-01-01 02:00:00.
    return DateTime(1970, 1, 1) + Device::Current().utcOffset;
}

/// Reads ".25" and the like, or nothing at all.
std::optional<TimeSpan> ParseFraction(std::string_view text) {
    if (text.empty()) return TimeSpan{};
    if (text.size() < 2 || text[0] != '.') return std::nullopt;
    std::int64_t microseconds = 0;
    std::int64_t place = TimeSpan::kSecond;
    for (const char digit : text.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        // For ".25" the 2 counts 100000 and the 5 counts 10000, giving 250000 microseconds. After
        // six digits the place is 0, so further ones are still checked but add nothing.
        place /= 10;
        microseconds += (digit - '0') * place;
    }
    return TimeSpan::FromMicroseconds(microseconds);
}

std::optional<TimeSpan> ParseStandard(const std::string& text) {
    Fields f;
    int dateEnd = 0;
    int timeEnd = 0;
    // Each %n stores how many characters were read so far, and is reached only if everything
    // before it matched. The date and time may be parted by one space or a T.
    std::sscanf(text.c_str(), "%4d-%2d-%2d%n%*1[ T]%2d:%2d:%2d%n", &f.year, &f.month, &f.day, &dateEnd, &f.hour,
                &f.minute, &f.second, &timeEnd);
    // A date alone is midnight, but only if the text ends with it: "2027-03-01 09" stops at
    // character 10 of 13 and is refused.
    if (timeEnd == 0) return static_cast<std::size_t>(dateEnd) == text.size() ? SinceMin(f) : std::nullopt;
    const auto whole = SinceMin(f);
    const auto fraction = ParseFraction(std::string_view(text).substr(static_cast<std::size_t>(timeEnd)));
    if (!whole || !fraction) return std::nullopt;
    return *whole + *fraction;
}

std::optional<TimeSpan> ParseHttp(const std::string& text) {
    constexpr std::string_view kMonths = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec";
    constexpr std::size_t kMonthStride = 4;
    Fields f;
    char month[kMonthStride] = {};
    int end = 0;
    // The weekday is skipped without being compared with the date.
    std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d GMT%n", &f.day, month, &f.year, &f.hour, &f.minute,
                &f.second, &end);
    const std::size_t found = kMonths.find(month);
    // Names start at multiples of 4: "Mar" is found at 8, and 8 / 4 + 1 makes month 3. An unknown
    // name gives npos, which leaves a remainder of 3 and is refused. Empty text gets past this
    // test, but its year 0 fails in SinceMin.
    if (static_cast<std::size_t>(end) != text.size() || found % kMonthStride != 0) return std::nullopt;
    f.month = static_cast<int>(found / kMonthStride) + 1;
    return SinceMin(f);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto sinceMin = SinceMin({year, month, day, hour, minute, second});
    if (!sinceMin) {
        throw std::invalid_argument(
            fmt::format("There is no such moment as {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    m_sinceMin = *sinceMin;
}

DateTime DateTime::Max() {
    return Min() + kWholeRange;
}

DateTime DateTime::Now() {
    return Device::Current().Now();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return LocalUnixEpoch().AddSeconds(static_cast<double>(seconds));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // The division cuts towards zero, so half a second before the epoch also gives 0.
    return (*this - LocalUnixEpoch()).Microseconds() / TimeSpan::kSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // sscanf needs a terminating null, which a string_view doesn't promise.
    const std::string terminated(text);
    if (const auto local = ParseStandard(terminated)) return Min() + *local;
    // The HTTP form is in GMT and is shifted to local time; the standard form is taken as local
    // already.
    if (const auto universal = ParseHttp(terminated)) return Min() + (*universal + Device::Current().utcOffset);
    return std::nullopt;
}

std::string DateTime::ToString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    // Padded to six digits, so that 2500 microseconds become ".002500" and parse back to the same
    // value. A whole second gets no fraction.
    if (const auto fraction = m_sinceMin.Microseconds() % TimeSpan::kSecond) text += fmt::format(".{:06}", fraction);
    return text;
}

void DateTime::Read(const Node& node, const Reader&) {
    const auto parsed = Parse(node.AsText());
    if (!parsed) node.Fail("expected a date and time such as 2027-03-01 09:30:00");
    *this = *parsed;
}

Node DateTime::Write() const {
    return Node::Text(ToString());
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(m_sinceMin).year());
}

int DateTime::Month() const {
    // A chrono month converts to unsigned but not directly to int, hence the two casts; a year
    // needs only one.
    return static_cast<int>(static_cast<unsigned>(DateOf(m_sinceMin).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(m_sinceMin).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime result;
    // A sum that falls outside the years 1 to 9999 stops at the nearer end, so adding a day to Max
    // gives Max.
    result.m_sinceMin = std::clamp(m_sinceMin + span, TimeSpan{}, kWholeRange);
    return result;
}

}  // namespace engine
