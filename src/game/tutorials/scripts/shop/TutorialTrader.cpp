/*
 * Unlocks the trader, gives one free boost of the video bonus and then leads to the free time
 * warp. Steps 2 and 5 leave the pointing and the waiting to shared helpers, while step 4 sets its
 * own scene and has to take it down again.
 */
#include "game/tutorials/scripts/shop/TutorialTrader.h"

#include "game/core/unlocks/Unlockables.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"

namespace Tarnvale::Hollowmere {

using UI::ShopMenu;

namespace {

constexpr char FreeWatch[] = "free watch";

}  // namespace

void TutorialTrader_02::OnEnter() {
    stateMachine->unlockMenuTrader->Set(true);
    UnlockablesState& unlocked = *Blackboard::Unlockables().state;
    unlocked.shopMonkeyWhisper.Set(true);
    unlocked.unlockWeeklyGems.Set(true);
    shopTab.Raise(UntilStateLeft(), [this] {
        shopTab.Lower();
        FinishStep();
    });
}

// The shop's own handler of the click comes first, and raises the bonus while the watch is still free.
void TutorialTrader_04::OnEnter() {
    ShopMenu* shop = ShopMenu::Instance();
    // The null test comes first because the rest reads through shop. A watch given earlier ends
    // the step here, so entering it again offers no second one.
    if (!shop || !shop->view->watchButton->GetObject().IsLive() || !Blackboard::VideoBonus().CanAddTier() ||
        stateMachine->HasGiven(FreeWatch)) {
        return FinishStep();
    }

    UI::ShopView& view = *shop->view;
    lift.Raise(*view.booster);
    shop->watchFree.Set(true);
    shop->stateMachine->SetState("Tutorial 1");
    view.scrollRect->SetNormalizedPosition(1);
    FingerPointer::Instance().Place(view.watchButton->GetObject());
    view.watchButton->OnClick().Subscribe(disposable.Begin(UntilStateLeft()), [this] {
        stateMachine->GiveOnce(FreeWatch);
        Lower();
        FinishStep();
    });
}

// Runs at the click and again from OnExit, even after an early finish that raised nothing, so each
// line has to bear repeating.
void TutorialTrader_04::Lower() {
    disposable.End();
    FingerPointer::Instance().Reset();
    lift.Lower();
    if (ShopMenu* shop = ShopMenu::Instance()) shop->watchFree.Set(false);
}

void TutorialTrader_05::OnEnter() {
    claim.Raise(UntilStateLeft(), UI::TimewarpFeedbackMenu::OnClosed(), [this] {
        FinishStep();
        if (ShopMenu* shop = ShopMenu::Instance()) shop->stateMachine->SetState("Tutorial 4");
    });
}

}  // namespace Tarnvale::Hollowmere
