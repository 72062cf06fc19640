/*
 * Holds one reporter, which a later `Register` replaces, and passes each report on to it. Without
 * a reporter, `Send` drops the report.
 */
#include "game/core/wallet/CoinPoolReport.h"

namespace Tarnvale::Hollowmere::CoinPoolReport {
namespace {

Reporter& Registered() {
    static Reporter reporter;
    return reporter;
}

}  // namespace

void Register(Reporter reporter) {
    Registered() = std::move(reporter);
}

void Send(double source, double sink) {
    if (Registered()) Registered()(source, sink);
}

}  // namespace Tarnvale::Hollowmere::CoinPoolReport
