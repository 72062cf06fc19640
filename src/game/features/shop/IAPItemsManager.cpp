/*
 * Runs the two ways of buying. A catalogue item goes from TryBuy through the confirmation menu to
 * Buy, which takes the price, applies the item and records it. A store product goes through the
 * offer menu to the other Buy, which keeps the request in pending until the store answers and
 * OnStoreAnswered grants it. Construct must come first, then Initialize, since the rest works on
 * the references they set. Both ways emit PurchaseSuccess only after changing the state, because
 * the state's tracker saves on that event.
 */
#include "game/features/shop/IAPItemsManager.h"

#include <typeinfo>

#include "engine/text/Localization.h"
#include "game/core/events/GameEvents.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/features/shop/IAPConfirmationMenu.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/shop/IAPOfferGemsMenu.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/root/AppState.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/rewards/GameRewardsMenu.h"
#include "platform/store/Store.h"

namespace Tarnvale::Hollowmere {
namespace {

using Tools::IAP::StoreItem;
namespace IAPExtensions = Tools::IAP::IAPExtensions;

// The name that the store's sheet gives the product: a gem pack's says how many, any other's is its own term.
std::string OfferTitle(const StoreItem& item) {
    if (!IAPExtensions::IsGemPack(item)) return Translate("Store/Product/" + item.ProductId());
    return Translate("Store/Gems", {IAPExtensions::GemValue(item)});
}

void ShowBlocker() {
    if (auto* blockers = UI::BlockerHUD::Find()) blockers->Show(UI::BlockerType::Standard);
}

void HideBlockers() {
    if (auto* blockers = UI::BlockerHUD::Find()) blockers->Hide();
}

}  // namespace

void IAPItemsManager::Construct(AppState& newAppState, Hollowmere::Inventory& newInventory,
                                OfflineCoinsManager& newOfflineCoinsManager, GlobalModifier& newGlobalModifier) {
    appState = newAppState;
    inventory = newInventory;
    offlineCoinsManager = newOfflineCoinsManager;
    globalModifier = newGlobalModifier;
}

void IAPItemsManager::Initialize() {
    state = appState->iapItemsState;
    ApplyItemsMultiplier();
}

bool IAPItemsManager::TryBuy(const BaseIAPItems& item) {
    // Set even when the wallet cannot pay, and before the menu opens, which reads it back as it is
    // enabled.
    selectedItem = &item;
    if (!inventory->CanSpend(item.currency, item.price)) return false;
    UI::IAPConfirmationMenu::Open();
    return true;
}

// The result is true whatever happens next: success or failure is known only later, through the
// callbacks.
bool IAPItemsManager::TryBuy(const StoreItem& item, std::function<void()> onSuccess, std::function<void()> onFailed) {
    UI::IAPOfferGemsMenu::Open().Initialize(item, std::move(onSuccess), std::move(onFailed));
    return true;
}

void IAPItemsManager::Buy(const BaseIAPItems& item) {
    // Checked again, because the wallet may have changed while the confirmation was open.
    if (!inventory->CanSpend(item.currency, item.price)) {
        Log::Info("{} is not enough", EnumName(item.currency));
        return;
    }
    inventory->TrySpend(item.currency, item.price);
    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendResourceEvent(item.currency, FlowType::Sink, ItemType::Gameplay, item.id, item.price);
    ApplyItem(item);
    analytics.SendItemPurchase(item.id);
    // Recorded before the event below, or the save it triggers would miss this purchase.
    state->purchasedItems.push_back(item.id);
    GameEvents::Get().PurchaseSuccess.Emit();
}

// typeid matches the exact type, so a class derived from one of these, or an unlisted type, has no
// effect.
void IAPItemsManager::ApplyItem(const BaseIAPItems& item) {
    using UI::GameRewardsMenu;
    if (typeid(item) == typeid(TimeWarp)) {
        const auto& warp = static_cast<const TimeWarp&>(item);
        // Worked out once, so the inventory, analytics and both popups agree even if the
        // multiplier changes meanwhile.
        const double amount =
            Formula::CalculateTimeWarpCoins(*offlineCoinsManager, static_cast<float>(warp.duration)).baseValue;
        inventory->Give(TransactionType::Coins, amount);
        AnalyticsManager::Instance().SendResourceEvent(TransactionType::Coins, FlowType::Source, ItemType::IAP, warp.id,
                                                       amount);
        UI::TimewarpFeedbackMenu::Open([amount] {
            GameRewardsMenu::Open(GameReward{.type = GameRewardType::Coins, .amount = amount});
        }).Initialize(amount);
    } else if (typeid(item) == typeid(PermanentMultiplier)) {
        const auto& booster = static_cast<const PermanentMultiplier&>(item);
        state->purchasedPermanentMultiplier.push_back(booster);
        ApplyItemsMultiplier();
        GameRewardsMenu::Open(GameReward{.type = GameRewardType::PermMultiplier, .amount = booster.multiplier});
    } else if (typeid(item) == typeid(AdsSkipTicket)) {
        inventory->Give(TransactionType::SkipAdsTicket, static_cast<const AdsSkipTicket&>(item).count);
    }
}

// Rebuilds the sum from the whole list, so repeated calls do not stack. Boosters are added, not
// multiplied together: 2 and 3 give 1 + 2 + 3 = 6, and an empty list gives 1.
void IAPItemsManager::ApplyItemsMultiplier() {
    double multiplier = 1;
    for (const PermanentMultiplier& booster : state->purchasedPermanentMultiplier) multiplier += booster.multiplier;
    globalModifier->SetItemsMultiplier(multiplier);
}

void IAPItemsManager::Buy(Lifetime caller, const StoreItem& item, std::function<void()> onSuccess,
                          std::function<void()> onFailed) {
    // One purchase at a time, because pending has room for a single request.
    if (IsPurchasing()) {
        Log::Warning("{} was asked for while another purchase is under way", item.ProductId());
        if (onFailed) onFailed();
        return;
    }
    // Filled before the store is called, since OnStoreAnswered takes everything from it, even if
    // the answer comes at once.
    pending.item = item;
    pending.onSuccess.Keep(caller, std::move(onSuccess));
    pending.onFailed.Keep(caller, std::move(onFailed));
    ShowBlocker();
    const Platform::StoreOffer offer{item.ProductId(), OfferTitle(item), item.Portrait(), item.LocalizedPrice()};
    // The Ref lets an answer that arrives after the manager is gone be dropped.
    Platform::Store::Current().Purchase(offer, [manager = Ref<IAPItemsManager>(*this)](bool purchased) {
        if (manager) manager->OnStoreAnswered(purchased);
    });
}

void IAPItemsManager::OnStoreAnswered(bool purchased) {
    // Emptied before any callback runs, so IsPurchasing is already false inside them.
    Purchase answered = std::exchange(pending, {});
    if (!purchased || !answered.item) {
        answered.onFailed.Answer();
        return HideBlockers();
    }
    const StoreItem& item = *answered.item;
    // The grant does not wait on the callback, which may have been dropped with whoever asked.
    Grant(item);
    answered.onSuccess.Answer();
    HideBlockers();
    // The popup lists currencies and items alone: what a feature grants, that feature shows itself.
    const std::vector<GameReward> rewards = IAPExtensions::GetGameRewards(item);
    if (!rewards.empty()) UI::GameRewardsMenu::Open(rewards);
}

void IAPItemsManager::Grant(const StoreItem& item) {
    IAPExtensions::GiveReward(item);
    CheckIfFirstPurchased(item);
    AnalyticsManager::Instance().SendItemPurchase(item.ProductId());
    GameEvents::Get().PurchaseSuccess.Emit();
}

// Only the first store product is kept and reported; once the id is set, later calls return early.
// Grant calls this before it emits PurchaseSuccess, so the save includes the id.
void IAPItemsManager::CheckIfFirstPurchased(const StoreItem& item) {
    if (!state->firstPurchasedItem.empty()) return;
    state->firstPurchasedItem = item.ProductId();
    AnalyticsManager::Instance().SendFirstPurchase(item.ProductId(), 0);
}

}  // namespace Tarnvale::Hollowmere
