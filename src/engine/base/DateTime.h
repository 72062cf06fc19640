#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnvale {

// A length of time, counted in ticks of 100 ns. Arithmetic stops at the ends of the range.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    // Rounded to the nearest tick; NaN is no time.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // The components, as a clock shows them. Those of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A moment in UTC, in the years 1 to 9999. Arithmetic stops at the ends of that range.
class DateTime {
public:
    // The first moment of the year 1.
    constexpr DateTime() = default;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(3'652'059 * TimeSpan::TicksPerDay - 1); }

    // The start of 1970, which also stands for a time that never happened.
    static constexpr DateTime Epoch() { return DateTime(719'162 * TimeSpan::TicksPerDay); }

    // The date must be one of the calendar; Parse is for dates from outside.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Reads "2031-04-09", optionally followed by "T" or a space and "17:05", ":09", a fraction, and "Z" or an offset
    // such as "+02:00". Text without a zone is UTC. Blanks around the text are ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    // The round-trip form: "2031-04-09T17:05:09.1230000Z".
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }

    // The midnight at which this day began.
    constexpr DateTime Date() const { return DateTime(ticks - TimeOfDay().ticks); }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t sinceYearOne) : ticks(sinceYearOne) {}

    std::int64_t ticks = 0;
};

}  // namespace Tarnvale
