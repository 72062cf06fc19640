#pragma once

#include "game/services/analytics/tool/AnalyticsParameters.h"

namespace Tarnvale::Tools::Analytics::AnalyticsUtility {

// An entry of `toAdd` replaces the one of `source` that has its key.
AnalyticsParameters Append(AnalyticsParameters source, const AnalyticsParameters& toAdd);

std::string ToPrintableString(const AnalyticsParameters& parameters);

// From `minimum` up to, but not including, `maximum`.
double GetRandomNumber(double minimum, double maximum);

}  // namespace Tarnvale::Tools::Analytics::AnalyticsUtility
