#pragma once

#include <functional>

namespace Tarnvale::Hollowmere::CoinPoolReport {

// The coins that districts brought in and took since the last report, both in the wallet's pool units.
using Reporter = std::function<void(double source, double sink)>;

// The wallet reports its coin pools here, and the analytics, which sit above it, say where they go. The root
// registers before the wallet exists, so no report is sent before there is somewhere to send it.
void Register(Reporter reporter);
void Send(double source, double sink);

}  // namespace Tarnvale::Hollowmere::CoinPoolReport
