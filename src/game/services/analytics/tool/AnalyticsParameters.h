#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarnvale::Tools::Analytics {

using AnalyticsValue = std::variant<std::monostate, bool, int, float, double, std::string>;

// The named values of an event, in the order in which they were added: {{"total_minutes", 12}}.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Tarnvale::Tools::Analytics
