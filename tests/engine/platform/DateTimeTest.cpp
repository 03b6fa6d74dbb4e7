/*
 * Checks date arithmetic, its limits and the reading of dates from text. Results are mostly
 * compared as text or as whole DateTime values, so a slip in any field shows.
 */
#include "engine/platform/DateTime.h"

#include "support/TestRun.h"

namespace engine {
namespace {

TEST(DateTime, CountsAcrossMidnightsMonthsAndLeapDays) {
    const DateTime claim(2028, 2, 28, 23, 59, 30);
    // Date drops the time of day. 2028 is a leap year, so two days after 28 February is 1 March.
    const DateTime opens = claim.Date().AddDays(2).AddHours(10);
    EXPECT_EQ(opens.ToString(), "2028-03-01 10:00:00");

    const TimeSpan left = opens - claim;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(1, 10, 0, 30));
    // One day, ten hours and 30 seconds, or 34 hours and 30 seconds, here with the sign turned.
    EXPECT_EQ((claim - opens).TotalSeconds(), -(34 * 3600 + 30));
    EXPECT_THROW(DateTime(2027, 2, 29), std::invalid_argument);
}

TEST(DateTime, WildArithmeticStaysInTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::Min());
    // Results beyond the calendar stop at its first or last moment, and adding NaN changes
    // nothing.
    EXPECT_EQ(DateTime(2027, 1, 1).AddHours(1e300).ToString(), "9999-12-31 23:59:59.999999");
    EXPECT_EQ(DateTime(2027, 1, 1).AddHours(std::nan("")), DateTime(2027, 1, 1));
}

TEST(DateTime, ParsesItsOwnTextAndHttpDates) {
    Device device;
    // GMT dates are converted to this offset, so 18:49:37 becomes 02:49:37 on the next day. Text
    // without a zone is taken as it stands.
    device.utcOffset = TimeSpan::FromHours(8);
    const std::pair<const char*, const char*> kCases[] = {
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00"},
        {"2027-03-01T09:30:05.025", "2027-03-01 09:30:05.025000"},
        {"2027-03-01", "2027-03-01 00:00:00"},
        {"Sun, 06 Nov 1994 18:49:37 GMT", "1994-11-07 02:49:37"},
    };
    for (const auto& [text, expected] : kCases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    for (const char* text : {"", "soon", "2027-02-30", "2027-03-01 24:00:00", "2027-03-01 09:30", "2027-03-01x",
                             "2027-03-01 09:30:00Z", "Sun, 06 Xyz 1994 08:49:37 GMT"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // 08:01 local time is 00:01 UTC, 60 seconds after the epoch.
    EXPECT_EQ(DateTime(1970, 1, 1, 8, 1).ToUnixSeconds(), 60);
    EXPECT_EQ(DateTime::FromUnixSeconds(60), DateTime(1970, 1, 1, 8, 1));
}

}  // namespace
}  // namespace engine
