/*
 * Turns numbers into text with the decimal and group marks of the player. General first writes the
 * digits with a point, independent of locale, and Plain then puts in the decimal mark; Grouped
 * builds on Plain.
 */
#include "engine/text/NumberMarks.h"

#include <fmt/core.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cmath>

#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace Tarnvale {
namespace {

struct PlayerMarks {
    NumberMarks marks = Host::Current().IsSimulated() ? NumberMarks() : NumberMarks::OfSystem();
};

std::string WithSignificantDigits(double number, int digits) {
    // The G format would write NAN and INF, and "-0" for a negative zero, so these cases are
    // answered first.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

}  // namespace

NumberMarks& NumberMarks::Current() {
    return Slot<PlayerMarks>().marks;
}

NumberMarks NumberMarks::OfSystem() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return {};
    // The returned strings belong to the locale, so they are copied before it is freed.
    NumberMarks marks{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale)};
    freelocale(locale);

    // A locale may have no group mark; the substitute must differ from the decimal mark.
    if (marks.group.empty()) marks.group = marks.decimal == "," ? "." : ",";
    // Few fonts have the narrow no-break space.
    if (marks.group == "\u202F") marks.group = "\u00A0";
    return marks;
}

std::string NumberMarks::Plain(std::string_view number) const {
    std::string text(number);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimal);
    return text;
}

std::string NumberMarks::Grouped(std::string_view number) const {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Marks go in from the right, so positions further left stay valid: "-1234567.5" gets one at
    // 5, then at 2, giving "-1,234,567.5".
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    std::string text = Plain(number);
    while (end > first + 3) text.insert(end -= 3, group);
    return text;
}

std::string NumberMarks::General(double number) const {
    return Plain(WithSignificantDigits(number, 15));
}

std::string NumberMarks::General(float number) const {
    return Plain(WithSignificantDigits(number, 7));
}

}  // namespace Tarnvale
