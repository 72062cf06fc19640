/*
 * Hooks a callback into CoinPoolReport that turns each reported pair of totals into two resource
 * events, one per flow direction.
 */
#include "game/services/analytics/CoinPoolAnalytics.h"

#include "game/core/wallet/CoinPoolReport.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere {

void RegisterCoinPoolAnalytics() {
    CoinPoolReport::Register([](double source, double sink) {
        const AnalyticsManager& analytics = AnalyticsManager::Instance();
        // A report of 120 and 45 gives a Source event of 120 and a Sink event of 45.
        analytics.SendResourceEvent(TransactionType::Coins, FlowType::Source, ItemType::Gameplay, "District", source);
        analytics.SendResourceEvent(TransactionType::Coins, FlowType::Sink, ItemType::Gameplay, "District", sink);
    });
}

}  // namespace Tarnvale::Hollowmere
