/*
 * Sells longer paid absences for gems. A click opens the confirmation popup, and a yes leads to
 * Purchase, which spends the gems, raises the upgrade count, reports the sale and opens the
 * rewards popup. Changes of the count redraw the whole section, while changes of the gems only
 * touch the button. CanPurchase is the one rule behind the button, the click and the purchase.
 */
#include "game/progression/offline/upgrade/OfflineCoinsUpgrader.h"

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "game/core/config/Constants.h"
#include "game/core/format/GameUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/upgrade/BatConfirmationMenu.h"
#include "game/progression/offline/upgrade/BatWorkerFeedbackMenu.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Only the amount named in the rewards popup; the upgrade itself is counted by the manager.
constexpr double BatsPerUpgrade = 3;

std::string Hours(float seconds) {
    return GameUtility::ToFixedTimeString(seconds, GameUtility::TimeDisplay::Hour);
}

}  // namespace

void OfflineCoinsUpgrader::Initialize(OfflineCoinsManager& manager) {
    offlineCoinsManager = manager;
    UpdateUI();
}

void OfflineCoinsUpgrader::OnEnabled() {
    // The section is enabled before its panel can initialise it.
    if (!offlineCoinsManager) Initialize(Blackboard::OfflineCoins());

    upgradeButton->OnClick().Subscribe(UntilDisabled(), [this] { OnUpgradeClicked(); });
    Blackboard::Inventory().gems().Subscribe(UntilDisabled(), [this] { UpdateButton(); });
    offlineCoinsManager->totalUpgrades().Subscribe(UntilDisabled(), [this] { OnUpgradesChanged(); });
    // The shine and the sound wait until the feedback popup has closed, so that it does not cover
    // them.
    BatWorkerFeedbackMenu::OnClosed().Subscribe(UntilDisabled(), [this] { OnFeedbackClosed(); });
}

void OfflineCoinsUpgrader::UpdateUI() {
    const float duration = offlineCoinsManager->MaximumDuration();
    currentDurationText->SetText(Hours(duration));
    nextDurationText->SetText(Hours(duration + offlineCoinsManager->BonusDurationPerUpgrade()));
    priceText->SetText(FormatText("{0}", {offlineCoinsManager->PriceToUpgrade()}));
}

void OfflineCoinsUpgrader::UpdateButton() {
    upgradeButton->interactable.Set(CanPurchase());
}

void OfflineCoinsUpgrader::OnUpgradesChanged() {
    const int lastImage = static_cast<int>(upgradeImages.size()) - 1;
    // With four images, 0 to 3 upgrades pick their own and 6 upgrades still pick index 3. The list
    // needs at least one image, or the clamp has no valid range.
    backgroundImage->SetSprite(upgradeImages[std::clamp(offlineCoinsManager->TotalUpgrades(), 0, lastImage)]);

    const bool canUpgrade = offlineCoinsManager->CanUpgrade();
    // At the last upgrade the maximum sign takes the place of the button and the info.
    maximum->SetActive(!canUpgrade);
    upgradeButton->SetActive(canUpgrade);
    upgradeInfo->SetActive(canUpgrade);
    UpdateButton();
    UpdateUI();
}

void OfflineCoinsUpgrader::OnUpgradeClicked() {
    if (!CanPurchase()) return;
    // Holds a Ref instead of `this`, because the section may be gone by the time the player
    // answers; the purchase is then dropped.
    const auto purchase = [section = Ref<OfflineCoinsUpgrader>(*this)] {
        if (section) section->Purchase();
    };
    // A no needs no action, so the second callback stays empty.
    BatConfirmationMenu::Open(purchase, {});
}

void OfflineCoinsUpgrader::OnFeedbackClosed() {
    shinyEffect->Play();
    AudioManager::Instance().Play(sfx);
}

bool OfflineCoinsUpgrader::CanPurchase() const {
    // The price is only looked up while there is an upgrade left to buy.
    return offlineCoinsManager->CanUpgrade() &&
           Blackboard::Inventory().CanSpend(TransactionType::Gems, offlineCoinsManager->PriceToUpgrade());
}

void OfflineCoinsUpgrader::Purchase() {
    // Checked again because gems or upgrades may have changed while the confirmation was open.
    if (!CanPurchase()) return;
    // Read once, before Upgrade, so that the sum spent and the sum reported agree even if the next
    // upgrade costs more.
    const double price = offlineCoinsManager->PriceToUpgrade();
    Blackboard::Inventory().TrySpend(TransactionType::Gems, price);
    offlineCoinsManager->Upgrade();

    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendResourceEvent(TransactionType::Gems, FlowType::Sink, ItemType::Gameplay,
                                Constants::RESOURCES_BATWORKER, price);
    // Sent after Upgrade, so the count includes this one.
    analytics.SendOfflineCoinUpgrade(offlineCoinsManager->TotalUpgrades());
    analytics.SendItemPurchase("Offline Coins Upgrade");
    GameRewardsMenu::Open(GameReward{.type = GameRewardType::BatWorker, .amount = BatsPerUpgrade});
}

}  // namespace Tarnvale::Hollowmere::UI
