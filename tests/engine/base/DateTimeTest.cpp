/*
 * Checks that dates are read into UTC with seven decimals of a second, that arithmetic past either
 * end of the range stays at that end, and that a negative span splits into negative parts.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tarnvale {

TEST(DateTime, ReadsEveryAcceptedFormAsUtc) {
    // An offset is taken away to reach UTC: 01:00+02:30 becomes 22:30 of the day before, a leap
    // day here. Digits past the seventh are dropped, not rounded, and 23:00-05:00 on the last day,
    // which would fall in the year 10000, gives the last instant instead.
    const std::pair<const char*, const char*> cases[] = {
        {"2031-04-09T17:05:09.1234567Z", "2031-04-09T17:05:09.1234567Z"},
        {"2031-04-09T17:05:09.123456789", "2031-04-09T17:05:09.1234567Z"},
        {" 2031-04-09 17:05:09.5\r\n", "2031-04-09T17:05:09.5000000Z"},
        {"2032-03-01T01:00+02:30", "2032-02-29T22:30:00.0000000Z"},
        {"1969-12-31T23:00:00-00:30", "1969-12-31T23:30:00.0000000Z"},
        {"0001-01-01", "0001-01-01T00:00:00.0000000Z"},
        {"9999-12-31T23:00:00-05:00", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    EXPECT_EQ(DateTime::Parse("1970-01-01"), DateTime::Epoch());
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", " ", "<html>", "2031-02-29", "0000-01-01", "2031-00-10", "2031-4-9", "2031-04-09T",
                             "2031-04-09T24:00", "2031-04-09T10:00:00.", "2031-04-09T10:00:00Zulu"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DateTime::Max().AddSeconds(1), DateTime::Max());
    EXPECT_EQ(DateTime::Epoch().AddDays(infinity), DateTime::Max());
    EXPECT_EQ(DateTime::Epoch().AddDays(-infinity), DateTime::Min());
    EXPECT_EQ(DateTime::Epoch() - TimeSpan::FromDays(-infinity), DateTime::Max());
    EXPECT_EQ(DateTime::Epoch().AddHours(std::numeric_limits<double>::quiet_NaN()), DateTime::Epoch());
}

TEST(TimeSpan, SplitsIntoComponentsThatShareItsSign) {
    const TimeSpan span = DateTime::From(2031, 1, 1) - DateTime::From(2031, 1, 3, 4, 5, 6);
    // The span is minus 2 days, 4:05:06, or 172800 + 14400 + 300 + 6 = 187506 seconds.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-2, -4, -5, -6));
    EXPECT_EQ(span.TotalSeconds(), -187506);
}

}  // namespace Tarnvale
