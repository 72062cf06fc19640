/*
 * Feeds the balance of one currency into `progress`, which the base class compares with the
 * target.
 */
#include "game/core/conditions/CurrencyTarget.h"

#include "engine/base/Log.h"
#include "game/core/wallet/Inventory.h"

namespace Tarnvale::Hollowmere {

void CurrencyTarget::TrackProgress() {
    const auto currency = ParseEnum<TransactionType>(config.typeId);
    // Nothing is subscribed then, so progress stays at the 0 that Initialize set.
    if (!currency) return Log::Error("The condition \"{}\" names no currency", config.ToString());
    entity->GetCurrency(*currency).Subscribe(UntilDisabled(), [this](double balance) { progress.Set(balance); });
}

}  // namespace Tarnvale::Hollowmere
