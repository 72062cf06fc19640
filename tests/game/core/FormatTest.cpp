/*
 * Pins down the texts the game shows for amounts, durations and Roman numerals. Most tests run a
 * table of inputs against exact strings, with the inputs placed where rounding, a unit or a suffix
 * changes. The amount tests share one piece of state, the current number marks, which decide the
 * decimal and group signs. The numeral tests also check the reverse reading and the errors for
 * input out of range.
 */
#include <limits>

#include "engine/text/NumberMarks.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/core/format/Roman.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace GameUtility;
using Limits = std::numeric_limits<double>;
using FormatTest = EngineTest;

// Amounts below 0.5 show as 0, small ones with up to two decimals, and from 1000 on they are whole
// and grouped. Halves round up in decimal terms, so 12.125 gives 12.13. From 1e15 a letter pair
// counts thousands: 1e90 is 25 steps on, hence Az, and 1e93 starts Ba.
TEST_F(FormatTest, Amounts) {
    const std::pair<double, const char*> cases[] = {{-5, "0"},
                                                    {0.4, "0"},
                                                    {0.5, "0.5"},
                                                    {1.005, "1.01"},
                                                    {12.125, "12.13"},
                                                    {999.996, "1000"},
                                                    {1000, "1,000"},
                                                    {1000.5, "1,001"},
                                                    {999999, "999,999"},
                                                    {999999.5, "1000 K"},
                                                    {1234567, "1.23 M"},
                                                    {5e9, "5 B"},
                                                    {1e12, "1 T"},
                                                    {1e15, "1 Aa"},
                                                    {2.5e17, "250 Aa"},
                                                    {1e18, "1 Ab"},
                                                    {1e90, "1 Az"},
                                                    {1e93, "1 Ba"},
                                                    {Limits::max(), "179.77 Dt"},
                                                    {Limits::infinity(), "Infinity"},
                                                    {-Limits::infinity(), "0"},
                                                    {Limits::quiet_NaN(), "NaN"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(CurrencyUtility::ToAnnotated(value), text) << value;
}

TEST_F(FormatTest, AmountsUseThePlayersMarks) {
    NumberMarks::Current() = {.decimal = ",", .group = "."};
    EXPECT_EQ(CurrencyUtility::ToAnnotated(12345), "12.345");
    EXPECT_EQ(CurrencyUtility::ToAnnotated(1234567), "1,23 M");
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Units left out are dropped and not carried
// over, so MinuteSeconds gives 2M 5S and not 62M, while 90000 seconds stay 25H.
TEST_F(FormatTest, FixedTimes) {
    using enum TimeDisplay;
    const std::tuple<float, TimeDisplay, const char*> cases[] = {
        {3725, Full, "1H 2M 5S"}, {3725, HourMinute, "1H 2M"}, {3725, MinuteSeconds, "2M 5S"},
        {3725, Minute, "2M"},     {59.9f, Seconds, "59S"},     {90000, Hour, "25H"}};
    for (const auto& [time, display, text] : cases) EXPECT_EQ(ToFixedTimeString(time, display), text);
}

TEST_F(FormatTest, DynamicTimes) {
    // A time just short of a whole second counts as that second, so 59.9996 moves on to the minute
    // form. From a day on the seconds are left out, and -75 shows only its remainder of -15
    // seconds.
    const std::pair<float, const char*> cases[] = {{59, "59s"},        {59.9996f, "1m 0s"}, {60, "1m 0s"},
                                                   {3600, "1h 0m 0s"}, {86400, "1d 0h 0m"}, {-75, "-15s"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(ToDynamicTimeString(time), text);
}

TEST_F(FormatTest, RomanNumerals) {
    EXPECT_EQ(ToRoman(0), "");
    EXPECT_EQ(ToRoman(3999), "MMMCMXCIX");
    EXPECT_THROW(ToRoman(4000), std::out_of_range);
    EXPECT_THROW(ToRoman(-1), std::out_of_range);
    // Roman::To accepts 4000, which ToRoman refuses.
    EXPECT_EQ(Roman::To(4000), "MMMM");
    EXPECT_THROW(Roman::From("XQ"), std::invalid_argument);
    for (int number = 1; number < 4000; ++number) ASSERT_EQ(Roman::From(Roman::To(number)), number);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
