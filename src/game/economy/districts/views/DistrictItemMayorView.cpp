/*
 * Lets the player open a bubble beside a district and hire its mayor there. Clicks toggle
 * `isActive`, and each toggle begins a new lifetime in `bubbleState` that ends the tween, tap
 * listener and hiding timer of the one before. A successful purchase is announced through the
 * district view, which starts the card's animation, and the portrait and purchased state are
 * refreshed during it. Construct has to run before Initialize.
 */
#include "game/economy/districts/views/DistrictItemMayorView.h"

#include "engine/scene/Timers.h"
#include "engine/tween/Tween.h"
#include "game/core/Heirlooms.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/districts/views/BubbleMotion.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/lessons/TutorialManager.h"
#include "game/root/Blackboard.h"
#include "game/ui/map/TouchManager.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

UpgradeCollection& Mayors() {
    return *Blackboard::UpgradeManager().mayor;
}

}  // namespace

void DistrictItemMayorView::Construct(District& district, int districtIndex, DistrictView& view) {
    this->district = district;
    this->districtIndex = districtIndex;
    this->view = view;
    inventory = Blackboard::Inventory();
    view.OnMayorPurchased.Subscribe(UntilDestroyed(), [this] { AnimateMayor(); });
}

void DistrictItemMayorView::Initialize() {
    // The bubble starts closed, at scale zero.
    mayorBuy->scale = {};
    // Mayors and districts share their index, and one out of range throws. This comes before the
    // subscriptions, because their handlers read the upgrade.
    upgrade = Mayors().items.at(districtIndex);
    mayorPrice->SetText(CurrencyUtility::ToAnnotated(upgrade->UpgradeCost()));
    district->hasManager().Subscribe(UntilDestroyed(), [this] { OnManagerChanged(); });
    Blackboard::Heirlooms().OnRebuild().Subscribe(UntilDestroyed(), [this] { ChangePortrait(); });
    inventory->coins().Subscribe(UntilDestroyed(), [this] { OnCoinsChanged(); });
    mayorBuyButton->OnClick().Subscribe(UntilDestroyed(), [this] { BuySequence(); });
    unlockMayorBuy->AddListener(UntilDestroyed(), [this](bool unlocked) { OnUnlockMayorBuyChanged(unlocked); });
}

void DistrictItemMayorView::OnEnabled() {
    // Ends with each disabling and is made anew on enabling, so one click never toggles twice.
    mayorButton->OnClick().Subscribe(UntilDisabled(), [this] { MayorClicked(); });
}

void DistrictItemMayorView::OnUnlockMayorBuyChanged(bool unlocked) {
    mayorButton->interactable.Set(unlocked);
    UpdateNotificationState();
}

void DistrictItemMayorView::UpdateNotificationState() {
    // Coins equal to the cost are enough: at a cost of 500, 500 coins allow the hire and 499 do
    // not.
    const bool canHire =
        !isPurchased && unlockMayorBuy->Value() && inventory->coins().Value() >= upgrade->UpgradeCost();
    notification->SetActive(canHire);
    mayorBuyButton->interactable.Set(canHire);
}

void DistrictItemMayorView::UpdatePurchasedState() {
    // Refreshed first, since the steps below and UpdateNotificationState use this copy.
    isPurchased = Mayors().IsPurchased(*upgrade);
    mayorButton->interactable.Set(!isPurchased);
    mayorBuy->SetActive(!isPurchased);
    // A refresh also closes an open bubble.
    isActive = false;
    MayorBuySequence();
    UpdateNotificationState();
}

void DistrictItemMayorView::MayorClicked() {
    isActive = !isActive;
    MayorBuySequence();
    // Has to follow MayorBuySequence, which begins the lifetime used here. The next toggle ends
    // it, so an old timer cannot close a bubble opened later.
    if (isActive && autoHide) After(bubbleState.Current(), showDuration, [this] { AutoHide(); });
}

void DistrictItemMayorView::MayorBuySequence() {
    const Lifetime life = bubbleState.Begin(UntilDestroyed());
    if (!isActive) return BubbleMotion::Close(*mayorBuy).Start(life);
    // Open sets no starting pose, so the tilt is given here for it to swing out of.
    mayorBuy->rotation = BubbleMotion::Tilt;
    // Listening starts only when the bubble is fully open, so the tap that opened it cannot close
    // it again.
    BubbleMotion::Open(*mayorBuy).OnComplete([this] { ListenForTapAnywhere(); }).Start(life);
}

// A tap on the card itself reaches the button first, and the closing ends this subscription.
void DistrictItemMayorView::ListenForTapAnywhere() {
    TouchManager::Instance().OnTouchDetected.Subscribe(bubbleState.Current(), [this] { TapAnywhereToClose(); });
}

// The bubble is open whenever this runs, so the toggle closes it. During a tutorial it stays open.
void DistrictItemMayorView::TapAnywhereToClose() {
    if (!Blackboard::TutorialManager().HasActiveTutorial()) MayorClicked();
}

void DistrictItemMayorView::BuySequence() {
    if (isPurchased) return;
    Mayors().Purchase(*upgrade);
    // The purchase may not go through, so the result is asked for before the animations are set
    // off.
    if (Mayors().IsPurchased(*upgrade)) view->OnMayorPurchased.Emit();
}

void DistrictItemMayorView::AnimateMayor() {
    const auto scaleTo = [this](float scale) -> Tween {
        return ScaleTo(*cardTransform, scale, 0.15f).Eased(Ease::Linear);
    };
    // Two turns of 180 in 0.075 seconds each make a full turn in 0.15, as long as the scaling
    // joined to it. The portrait changes when the turn is done.
    Tween fullTurn = TurnTo(*cardTransform, 180, 0.075f);
    fullTurn.Eased(Ease::Linear).Loops(2, Loop::Incremental).OnComplete([this] { ChangePortrait(); });
    // Each run starts from zero, because the turn adds to the angle it finds.
    cardTransform->turn = 0;
    Sequence()
        .Append(scaleTo(0.4f))
        .Append(scaleTo(1.3f))
        .Append(fullTurn)
        .Join(scaleTo(1.5f))
        .Append(scaleTo(0.9f))
        .Append(scaleTo(1))
        .Start(UntilDestroyed());
}

// Changes the portrait at 90, when the card stands edge-on and the swap cannot be seen, then turns
// it back.
void DistrictItemMayorView::RotateSequence() {
    cardTransform->turn = 0;
    Sequence()
        .Append(TurnTo(*cardTransform, 90, 0.25f).Eased(Ease::Linear))
        .AppendCallback([this] { ChangePortrait(); })
        .Append(TurnTo(*cardTransform, 0, 0.25f).Eased(Ease::Linear))
        .Start(UntilDestroyed());
}

void DistrictItemMayorView::ChangePortrait() {
    mayorPortrait->SetSprite(AssetLoader::GetMayorSprite(*district));
    // The portrait depends on the mayor, so the purchased state is brought up to date along with
    // it, which also closes the bubble.
    UpdatePurchasedState();
}

}  // namespace Tarnvale::Hollowmere::UI
