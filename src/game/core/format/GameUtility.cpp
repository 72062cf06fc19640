/*
 * Helpers for time and number texts, for converting times and for small changes to scene objects.
 * They keep no state of their own. RewardForNextHours reads the Blackboard, so the district
 * manager and the parameters must be there before it is called.
 */
#include "game/core/format/GameUtility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/core/config/GameParameters.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/Roman.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::GameUtility {

std::string ToFixedTimeString(float time, TimeDisplay display) {
    const int hours = Saturate(time / 3600);
    // The whole hours are taken off first: 3725 seconds leave 125, which is 2 minutes, and the
    // line below leaves 5 seconds.
    const int minutes = Saturate(std::fmod(time, 3600.0f) / 60);
    const int seconds = Saturate(std::fmod(time, 60.0f));
    switch (display) {
        case TimeDisplay::Seconds: return fmt::format("{}S", seconds);
        // Shows the minutes left over from the hours: 3725 seconds give "2M", not "62M".
        case TimeDisplay::Minute: return fmt::format("{}M", minutes);
        case TimeDisplay::Hour: return fmt::format("{}H", hours);
        case TimeDisplay::MinuteSeconds: return fmt::format("{}M {}S", minutes, seconds);
        case TimeDisplay::HourMinute: return fmt::format("{}H {}M", hours, minutes);
        default: return fmt::format("{}H {}M {}S", hours, minutes, seconds);
    }
}

std::string ToDynamicTimeString(float time) {
    // Rounding to whole milliseconds comes before the choice of layout, so 59.9996 seconds count
    // as 60 and show as "1m 0s".
    return ToDynamicTimeString(TimeSpan::FromMilliseconds(std::round(time * 1000.0)));
}

std::string ToDynamicTimeString(TimeSpan span) {
    // The totals choose the layout, while the printed parts are what is left over from the larger
    // unit: 90 seconds give "1m 30s". From a day on the seconds are dropped, so 90000 seconds give
    // "1d 1h 0m".
    if (span.TotalSeconds() < 60) return fmt::format("{}s", span.Seconds());
    if (span.TotalMinutes() < 60) return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    if (span.TotalHours() < 24) return fmt::format("{}h {}m {}s", span.Hours(), span.Minutes(), span.Seconds());
    return fmt::format("{}d {}h {}m", span.Days(), span.Hours(), span.Minutes());
}

double RewardForNextHours(float seconds) {
    // `seconds` is in seconds despite the method's name: two hours are passed as 7200. The
    // paperplane's minimum applies even while the districts earn nothing.
    return std::max(Blackboard::DistrictManager().GetTotalProfit(seconds),
                    Blackboard::GameParameters().paperplane.minimumGoldReward);
}

std::string ToRoman(int number) {
    // 3999, MMMCMXCIX, is the largest number that plain Roman letters write; anything above it
    // throws.
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    return Roman::To(number);
}

std::string GetCurrencyAnnotation(int exponent) {
    return CurrencyUtility::GetAnnotation(exponent);
}

double Clamp(double value, double min, double max) {
    // NaN fails both comparisons and comes back as it is.
    if (value < min) return min;
    return value > max ? max : value;
}

float HourToSeconds(float hours) {
    return hours * 3600;
}

float DayToSeconds(float days) {
    return days * 86400;
}

std::int64_t ToEpoch(DateTime time) {
    // Integer division drops the part of a second: 1.9 seconds after the epoch gives 1.
    return (time - DateTime::Epoch()).ticks / TimeSpan::TicksPerSecond;
}

std::int64_t GetTimeSpanFromStart(DateTime now) {
    // The start meant here is the epoch, so the answer equals ToEpoch's.
    return ToEpoch(now);
}

DateTime GetTimeFromEpoch(std::int64_t seconds) {
    // Reverses ToEpoch, apart from the part of a second dropped there. A double holds whole
    // seconds exactly up to 2^53.
    return DateTime::Epoch().AddSeconds(static_cast<double>(seconds));
}

void FadeImage(Graphic& image, bool isFadeIn, bool isImmediately) {
    // Black in both cases: fading in goes to an alpha of 200/255, about 0.78, and fading out to 0.
    const Color veil{0, 0, 0, isFadeIn ? 200.0f / 255 : 0};
    // An immediate change is a tween of length 0. The tween is tied to the image's life, so that
    // it does not go on tinting one that is destroyed.
    TintTo(image, veil, isImmediately ? 0 : 0.3f).Start(image.UntilDestroyed());
}

void ChangeLayerRecursively(Object& parent, int layer) {
    for (const auto& child : parent.Children()) {
        child->layer = layer;
        Log::Info("{}", child->name);
    }
}

}  // namespace Tarnvale::Hollowmere::GameUtility
