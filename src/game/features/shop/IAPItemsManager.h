#pragma once

#include <functional>

#include "game/core/singletons/ComponentSingleton.h"
#include "game/economy/catalogue/IAPItems.h"
#include "game/services/OneShot.h"

namespace Tarnvale::Tools::IAP {
class StoreItem;
}

namespace Tarnvale::Hollowmere {

class AppState;
class GlobalModifier;
class Inventory;
class OfflineCoinsManager;
struct IAPItemsState;

// Sells what the shop offers: the items of the gem catalogue, after a confirmation, and the store's products.
class IAPItemsManager : public ComponentSingleton<IAPItemsManager, WhenMissing::Throw> {
public:
    void Construct(AppState& appState, Inventory& inventory, OfflineCoinsManager& offlineCoinsManager,
                   GlobalModifier& globalModifier);
    // The multipliers bought before count from the start.
    void Initialize();

    // Asks the player to confirm, when the wallet can pay.
    bool TryBuy(const BaseIAPItems& item);
    // Asks the player to confirm a gem pack; the callbacks are those of `Buy`.
    bool TryBuy(const Tools::IAP::StoreItem& item, std::function<void()> onSuccess, std::function<void()> onFailed);

    void Buy(const BaseIAPItems& item);
    // What the item does, without payment: also how a time warp that the player holds is used.
    void ApplyItem(const BaseIAPItems& item);
    void ApplyItemsMultiplier();

    // Buys a store product, and ends in exactly one of the callbacks, which are dropped once `caller` is over. Once
    // the store has answered, the grant and its records happen whoever asked. A request while another is under way
    // fails at once.
    void Buy(Lifetime caller, const Tools::IAP::StoreItem& item, std::function<void()> onSuccess,
             std::function<void()> onFailed);
    void CheckIfFirstPurchased(const Tools::IAP::StoreItem& item);
    bool IsPurchasing() const { return static_cast<bool>(pending.item); }

    // The item last offered to `TryBuy`, or null.
    const BaseIAPItems* SelectedItem() const { return selectedItem; }

private:
    struct Purchase {
        Ref<const Tools::IAP::StoreItem> item;
        OneShot<> onSuccess;
        OneShot<> onFailed;
    };

    void OnStoreAnswered(bool purchased);
    void Grant(const Tools::IAP::StoreItem& item);

    Ref<IAPItemsState> state;
    Ref<AppState> appState;
    Ref<Hollowmere::Inventory> inventory;
    Ref<OfflineCoinsManager> offlineCoinsManager;
    Ref<GlobalModifier> globalModifier;
    const BaseIAPItems* selectedItem = nullptr;
    Purchase pending;
};

}  // namespace Tarnvale::Hollowmere
