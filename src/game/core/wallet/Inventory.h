#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/core/IRebuildable.h"
#include "game/core/wallet/Transaction.h"

namespace Tarnvale::Hollowmere {

class AppState;
struct InventoryState;

// The wallet: every currency and the items held. A balance is always a finite number.
class Inventory : public Component, public IRebuildable {
public:
    void Construct(AppState& appState);
    void Initialize();

    // Any type without a balance of its own means the coins.
    Reactive<double>& GetCurrency(TransactionType type) const;
    Reactive<double>& coins() const { return GetCurrency(TransactionType::Coins); }
    Reactive<double>& gems() const { return GetCurrency(TransactionType::Gems); }
    Reactive<double>& claimedHeirloom() const { return GetCurrency(TransactionType::ClaimedHeirloom); }
    Reactive<double>& freeHeirloom() const { return GetCurrency(TransactionType::Heirloom); }
    Reactive<double>& skipAdsTicket() const { return GetCurrency(TransactionType::SkipAdsTicket); }
    const Reactive<double>& coinSourceGameplay() const;
    const Reactive<double>& coinSinkGameplay() const;

    void Give(TransactionType type, double amount);
    // Does not look at the balance; `TrySpend` does.
    void Spend(TransactionType type, double amount);
    bool CanSpend(TransactionType type, double amount) const;
    void TrySpend(TransactionType type, double amount);

    const Subject<Transaction>& OnGive() const { return onGive; }
    const Subject<Transaction>& OnSpend() const { return onSpend; }

    void GiveItem(std::string id);
    int GetItemCount(std::string_view id) const;
    bool HasItem(std::string_view id) const { return GetItemCount(id) > 0; }
    void SpentItem(std::string_view id);

    bool CanUseSkipAds() const;
    bool TryUseSkipAds();

    // Back to the starting coins; all else stays.
    void Rebuild() override;

private:
    void OnEverySec();
    void ReportCoinPools();

    Ref<AppState> appState;
    Ref<InventoryState> state;
    int counter = 0;
    Subject<Transaction> onSpend;
    Subject<Transaction> onGive;
};

}  // namespace Tarnvale::Hollowmere
