#pragma once

namespace Tarnvale::Hollowmere {

// Sends the wallet's coin pools as resource events. The analytics are looked up at each report, so that a report
// finds them however late they were made.
void RegisterCoinPoolAnalytics();

}  // namespace Tarnvale::Hollowmere
