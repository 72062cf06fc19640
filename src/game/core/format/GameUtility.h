#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tarnvale {
class Graphic;
class Object;
}  // namespace Tarnvale

namespace Tarnvale::Hollowmere::GameUtility {

enum class TimeDisplay { Seconds, Minute, Hour, MinuteSeconds, HourMinute, Full };

// The chosen parts of "1H 2M 5S". The hours run on past a day.
std::string ToFixedTimeString(float time, TimeDisplay display);

// As many parts as the length needs: "59s", "1m 0s", "1h 0m 0s", "1d 0h 0m".
std::string ToDynamicTimeString(float time);
std::string ToDynamicTimeString(TimeSpan span);

// Throws std::out_of_range below 0 and above 3999.
std::string ToRoman(int number);

std::string GetCurrencyAnnotation(int exponent);

double Clamp(double value, double min, double max);
// Changes nothing, not even a number that is not finite.
inline void ClampLimit(double /*number*/) {}
float HourToSeconds(float hours);
float DayToSeconds(float days);

// Whole seconds since the start of 1970, and back.
std::int64_t ToEpoch(DateTime time);
std::int64_t GetTimeSpanFromStart(DateTime now);
DateTime GetTimeFromEpoch(std::int64_t seconds);

// Fades a backdrop to a dark veil, or away.
void FadeImage(Graphic& image, bool isFadeIn, bool isImmediately);

// Lifts each direct child onto that sorting layer.
void ChangeLayerRecursively(Object& parent, int layer);

}  // namespace Tarnvale::Hollowmere::GameUtility
