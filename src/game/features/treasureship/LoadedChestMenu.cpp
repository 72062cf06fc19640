/*
 * Draws the ship's rows, treasures and timer from the manager's reactive values and passes taps
 * back to it. A watched advert goes through AddReward to the manager's AddWatch, and the new count
 * returns to OnTotalWatchChanged, which redraws the deck. A claim goes through the feedback popup,
 * which closes itself and then has the manager pay. Rows are built in list order, so a row's index
 * is also that of its reward.
 */
#include "game/features/treasureship/LoadedChestMenu.h"

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere::UI {

// Time warps are looked up by id in the shop's list, and without a match the row keeps the text
// and icon it had. Gems change only the text, so their icon is the template's own.
void LoadedChestItemView::Set(const GameReward& reward, int index) {
    numberText->SetText(std::to_string(index));
    if (reward.type == GameRewardType::TimeWarp) {
        for (const TimeWarp& item : IAPItemsEditor::Instance().timeWarpItems) {
            if (item.id != reward.data) continue;
            itemText->SetText(item.itemName);
            icon->SetSprite(Sprite::Load(item.itemIcon));
        }
    } else if (reward.type == GameRewardType::Gems) {
        itemText->SetText(Translate("{0} Gems", CurrencyUtility::ToAnnotated(reward.amount)));
    }
}

// Like Wait and Complete, it emits the reset first, so that the look of the previous state can be
// undone before the new one is applied.
void LoadedChestItemView::Lock() {
    onReset.Emit();
    onLocked.Emit();
}

void LoadedChestItemView::Wait() {
    onReset.Emit();
    onWait.Emit();
}

void LoadedChestItemView::Complete() {
    onReset.Emit();
    onComplete.Emit();
}

void TreasureItemView::PlayAnimation() {
    Object& object = GetObject();
    // The resting height is kept from the first call only. Read again during a drop, it would be a
    // point on the way: a treasure resting at 40 starts from -260, and a second call must still
    // end at 40.
    if (!restY) restY = object.position.y;
    object.position.y = *restY - 300;
    MoveYTo(object, *restY, 1).Eased(Ease::OutBounce).Start(dropping.Begin(UntilDisabled()));
}

void LoadedChestMenu::InitiateItem() {
    const auto& rewards = LoadedChestManager::Rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto& row = Templates::Create(itemView, *itemContent).Get<LoadedChestItemView>();
        row.GetObject().name = "reward" + std::to_string(i + 1);
        row.Set(rewards[i], static_cast<int>(i) + 1);
        items.emplace_back(row);
    }
}

void LoadedChestMenu::OnEnabled() {
    LoadedChestManager& manager = LoadedChestManager::Instance();
    // Brings both flags up to date before the handlers below are attached, instead of leaving them
    // as they were until the next tick.
    manager.CheckEligibility();
    UpdateTimer();
    // The handler takes the clamped count rather than the raw saved one: a saved 9 on a list of 7
    // arrives as 7.
    manager.TotalWatchValue().Subscribe(UntilDisabled(),
                                        [this, &manager] { OnTotalWatchChanged(manager.TotalWatch()); });
    manager.timerActive.Subscribe(UntilDisabled(), [this](bool active) { OnTimerChanged(active); });
    manager.isClaimable.Subscribe(UntilDisabled(), [this](bool claimable) { OnClaimableChanged(claimable); });
    Every(UntilDisabled(), 1, [this] { UpdateTimer(); });
    watchButton->OnClick().Subscribe(UntilDisabled(), [this] { AddReward(); });
    claimButton->OnClick().Subscribe(UntilDisabled(), [this] { ClaimReward(); });
    closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

void LoadedChestMenu::UpdateTimer() {
    timerText->SetText(GameUtility::ToDynamicTimeString(LoadedChestManager::Instance().SecondsLeft()));
}

void LoadedChestMenu::OnTimerChanged(bool active) {
    UpdateTimer();  // a voyage that has just begun shows its time at once
    beforeWatch->SetActive(!active);
    afterWatch->SetActive(active);
    wind->GetObject().SetActive(active);
    trail->GetObject().SetActive(active);
    water->SetSprite(active ? waterFlow : waterNoFlow);
    shipAnimator->SetTrigger(active ? "Run" : "Idle");
}

void LoadedChestMenu::OnTotalWatchChanged(int loaded) {
    const LoadedChestManager& manager = LoadedChestManager::Instance();
    for (std::size_t a = 0; a < items.size(); ++a) {
        const bool isLoaded = static_cast<int>(a) < loaded;
        isLoaded ? items[a]->Wait() : items[a]->Lock();
        // The deck may have fewer treasures than the list has rewards, so rows beyond the last
        // treasure change alone.
        if (a < treasuresView.size()) isLoaded ? treasuresView[a]->Show() : treasuresView[a]->Hide();
    }
    const bool full = manager.RewardIsFull();
    addTreasures->SetActive(!full);
    watchButton->interactable.Set(!full);
    maximumText->SetActive(full);
    // The newest load sits at count minus one, so the third load drops treasure 2. For a count of
    // 0 the cast wraps to a huge number, which is why the next line tests the count as well as the
    // bound.
    const auto dropped = static_cast<std::size_t>(loaded - 1);
    if (loaded > 0 && justAddReward && dropped < treasuresView.size()) treasuresView[dropped]->PlayAnimation();
    if (loaded > 0) justAddReward = false;
}

void LoadedChestMenu::OnClaimableChanged(bool claimable) {
    watchButton->GetObject().SetActive(!claimable);
    claimButton->GetObject().SetActive(claimable);
    // Once collected, the ship waits for its next first load again.
    if (!claimable) return beforeWatch->SetActive(!LoadedChestManager::Instance().timerActive.Value());
    const int loaded = LoadedChestManager::Instance().TotalWatch();
    // Only loaded rows are completed; the others keep the locked look that OnTotalWatchChanged
    // gave them.
    for (int a = 0; a < loaded && a < static_cast<int>(items.size()); ++a)
        items[static_cast<std::size_t>(a)]->Complete();
    shipAnimator->SetTrigger("Collect");
    beforeWatch->SetActive(false);
}

void LoadedChestMenu::AddReward() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendAdEvent(AdEventType::AdStart, AdEventLocation::LoadedChest);
    // Bound to the menu's destruction and not to its disabling, so an advert that ends while the
    // menu is disabled still counts. Every status is reported, but only Success adds a load.
    AdsManager::ShowVideo(UntilDestroyed(), [this, &analytics](AdsCallbackStatus status) {
        analytics.SendAdEvent(ToAdEventType(status), AdEventLocation::LoadedChest);
        if (status != AdsCallbackStatus::Success) return;
        // Must be set before AddWatch, which changes the count and so runs OnTotalWatchChanged,
        // where the mark is read to play the drop and then cleared.
        justAddReward = true;
        LoadedChestManager::Instance().AddWatch();
    });
}

// Pays nothing itself: the popup it opens calls the manager's Claim, and the check for an open one
// keeps a second tap from opening it again.
void LoadedChestMenu::ClaimReward() {
    if (!LoadedChestFeedbackMenu::IsOpen()) LoadedChestFeedbackMenu::Open();
    shipAnimator->SetTrigger("Idle");
}

void LoadedChestGemsItem::Set(double amount) {
    gemsText->SetText(Translate("{0} Gems", CurrencyUtility::ToAnnotated(amount)));
}

void LoadedChestTimewarpItem::Set(const GameReward& reward) {
    icon->SetSprite(Sprite::Load(reward.icon));
}

// A popup that opened over it meanwhile, such as the welcome back, goes first: under another one it could not close,
// and would stay with nothing to tap once the ship was paid.
void LoadedChestFeedbackMenu::OnEnabled() {
    Every(claiming.Begin(UntilDisabled()), 0.5, [this] {
        if (IsOnTop()) ClaimReward();
    });
}

void LoadedChestFeedbackMenu::ClaimReward() {
    // The repeating timer ends first, so it cannot claim again. Closing comes before Claim because
    // Claim opens the rewards menu, which would otherwise lie over this one.
    claiming.End();
    Close();
    LoadedChestManager::Instance().Claim();
}

// Old lines are removed first, so a repeated call does not double them. The list has to be
// complete before ClaimReward, which sets the count to zero. Rewards other than gems and time
// warps get no line here, though Claim still pays them.
void LoadedChestFeedbackMenu::InitiateItem() {
    content->DestroyChildren();
    LoadedChestManager& manager = LoadedChestManager::Instance();
    const auto& rewards = LoadedChestManager::Rewards();
    for (int a = 0; a < manager.TotalWatch(); ++a) {
        const GameReward& reward = rewards[static_cast<std::size_t>(a)];
        if (reward.type == GameRewardType::Gems) {
            Templates::Create(gemsItem, *content).Get<LoadedChestGemsItem>().Set(reward.amount);
        } else if (reward.type == GameRewardType::TimeWarp) {
            Templates::Create(timewarpItem, *content).Get<LoadedChestTimewarpItem>().Set(reward);
        }
    }
    ClaimReward();
}

}  // namespace Tarnvale::Hollowmere::UI
