/*
 * Does the arithmetic of TimeSpan and DateTime, and turns dates into text and back. The calendar
 * comes from std::chrono, whose days count from 1970, so Epoch links its count to the ticks since
 * the year 1. Sums of spans saturate, and a DateTime is then clamped to its own range. Parse runs
 * a DateScanner over the whole text and judges the outcome once, at the end.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Rounds before converting: 0.00016 ms is 1.6 ticks and becomes 2. Saturate is there for counts
// too large for 64 bits.
TimeSpan SpanOf(double count, std::int64_t ticksPerUnit) {
    return {Saturate<std::int64_t>(std::round(count * static_cast<double>(ticksPerUnit)))};
}

// Does not check the date; ask `ok()` of the result.
std::chrono::year_month_day CalendarDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    // Going to midnight first matters before 1970, because Days() cuts toward zero: noon on
    // 1969-12-31 is half a day before the epoch and would count as day 0 instead of -1.
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::Epoch()).Days()));
}

// Takes the pieces of a date off the front of a text, and remembers whether one was missing.
class DateScanner {
public:
    explicit DateScanner(std::string_view date) : text(date) {}

    bool ReadAll() const { return !failed && text.empty(); }

    bool Take(char symbol) {
        if (!text.starts_with(symbol)) return false;
        text.remove_prefix(1);
        return true;
    }

    void Expect(char symbol) { failed |= !Take(symbol); }

    // Takes exactly `digits` digits. A missing one counts as 0 and marks the scan as failed, so
    // callers can read on without checking. Zero passes here.
    int Number(int digits, int largest) {
        int number = 0;
        while (digits-- > 0) number = number * 10 + Digit();
        failed |= number > largest;
        return number;
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = HoursAndMinutes();
        if (Take(':')) time += TimeSpan::FromSeconds(Number(2, 59));
        if (Take('.')) time += Fraction();
        return time;
    }

    TimeSpan ZoneOffset() {
        if (Take('+')) return HoursAndMinutes();
        if (Take('-')) return -HoursAndMinutes();
        // The "Z" may be absent; anything else left over makes ReadAll false.
        Take('Z');
        return {};
    }

private:
    bool AtDigit() const { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

    int Digit() {
        if (!AtDigit()) {
            failed = true;
            return 0;
        }
        const int digit = text.front() - '0';
        text.remove_prefix(1);
        return digit;
    }

    TimeSpan HoursAndMinutes() {
        const int hours = Number(2, 23);
        Expect(':');
        return TimeSpan::FromMinutes(hours * 60 + Number(2, 59));
    }

    TimeSpan Fraction() {
        TimeSpan fraction;
        std::int64_t worth = TimeSpan::TicksPerSecond;
        // Wants at least one digit after the point. ".123" adds 1,000,000, 200,000 and 30,000
        // ticks; from the eighth digit on `worth` is 0, so further digits are read but add
        // nothing.
        do {
            worth /= 10;
            fraction.ticks += Digit() * worth;
        } while (AtDigit());
        return fraction;
    }

    std::string_view text;
    bool failed = false;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOf(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, TicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // Tested before adding, since overflow of a signed integer is undefined.
    if (other.ticks > 0 && ticks > Limits::max() - other.ticks) return {Limits::max()};
    if (other.ticks < 0 && ticks < Limits::min() - other.ticks) return {Limits::min()};
    return {ticks + other.ticks};
}

TimeSpan TimeSpan::operator-() const {
    // The smallest value has no positive counterpart in 64 bits.
    return {ticks == Limits::min() ? Limits::max() : -ticks};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Negative for dates before 1970, which AddDays then counts back from the epoch.
    const auto days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    return Epoch().AddDays(static_cast<double>(days)).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    DateScanner scanner(text.substr(first, text.find_last_not_of(blanks) + 1 - first));

    const int year = scanner.Number(4, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 12);
    scanner.Expect('-');
    const int day = scanner.Number(2, 31);

    TimeSpan sinceMidnight;
    if (scanner.Take('T') || scanner.Take(' ')) {
        sinceMidnight = scanner.TimeOfDay();
        // Local time is ahead of UTC by its offset, so 17:05+02:00 becomes 15:05.
        sinceMidnight -= scanner.ZoneOffset();
    }
    // `ok()` refuses a month or day of 0 and dates such as February 30. Year 0 needs its own test,
    // as std::chrono accepts it.
    if (!scanner.ReadAll() || year == 0 || !CalendarDate(year, month, day).ok()) return std::nullopt;
    return From(year, month, day) + sinceMidnight;
}

std::string DateTime::ToString() const {
    // A second has 10,000,000 ticks, so its fraction fills seven digits.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       ticks % TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    // A std::chrono month converts to unsigned only, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum goes through TimeSpan because a long span could overflow before the clamp is
    // reached.
    return DateTime(std::clamp((TimeSpan{ticks} + span).ticks, Min().ticks, Max().ticks));
}

}  // namespace Tarnvale
