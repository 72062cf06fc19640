#include "game/services/analytics/tool/AnalyticsUtility.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Random.h"
#include "game/services/LogText.h"

namespace Tarnvale::Tools::Analytics::AnalyticsUtility {
namespace {

// In the order of the alternatives of `AnalyticsValue`.
constexpr const char* TypeNames[] = {"null", "bool", "int", "float", "double", "string"};
static_assert(std::size(TypeNames) == std::variant_size_v<AnalyticsValue>);

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return std::string(LogText::Of(flag)); }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

AnalyticsParameters Append(AnalyticsParameters source, const AnalyticsParameters& toAdd) {
    for (const auto& entry : toAdd) {
        const auto found =
            std::find_if(source.begin(), source.end(), [&](const auto& each) { return each.first == entry.first; });
        if (found == source.end()) {
            source.push_back(entry);
        } else {
            *found = entry;
        }
    }
    return source;
}

std::string ToPrintableString(const AnalyticsParameters& parameters) {
    std::string text = "parameter(s) : ";
    text += parameters.empty() ? "NONE" : "\n";
    for (const auto& [key, value] : parameters) {
        text += fmt::format("[{}] {} : {}\n", TypeNames[value.index()], key, std::visit(ValueText(), value));
    }
    return text;
}

double GetRandomNumber(double minimum, double maximum) {
    return minimum + (maximum - minimum) * Random::Fraction();
}

}  // namespace Tarnvale::Tools::Analytics::AnalyticsUtility
