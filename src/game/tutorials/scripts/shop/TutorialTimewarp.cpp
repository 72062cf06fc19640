#include "game/tutorials/scripts/shop/TutorialTimewarp.h"

#include "engine/scene/Timers.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/root/Blackboard.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere {

using UI::ShopMenu;

// A day back is longer than the free time warp rests, so it can be claimed at once.
void TutorialTimewarp_01::OnEnter() {
    Blackboard::Unlockables().state->shopTimewarp.Set(true);
    stateMachine->unlockMenuShop->Set(true);
    if (stateMachine->GiveOnce("free time warp and ticket")) {
        PlayerLogin& login = Blackboard::Login();
        login.SetLastFreeTimeWarpClaim(TimeCheatDetector::CurrentTime().AddDays(-1));
        login.CheckFreeTimeWarpAvailable();
        Blackboard::Inventory().Give(TransactionType::SkipAdsTicket, 1);
    }
    PlayDialogue(stateMachine->sequences[0]);
}

void TutorialTimewarp_02::OnEnter() {
    shopTab.Raise(UntilStateLeft(), [this] {
        shopTab.Lower();
        FinishStep();
    });
}

// The flash of the warp opens the rewards once it closes by itself, a frame later; tapped away it opens none, and
// then there is nothing more to wait for. The finger points at the claim: the header's line is the trader's own, and
// without the finger the lit entry would wait in the dark with nothing to say what it is for.
void TutorialTimewarp_03::OnEnter() {
    claim.Raise(UntilStateLeft(), UI::TimewarpFeedbackMenu::OnClosed(), [this] {
        After(UntilStateLeft(), 0, [this] {
            if (!UI::GameRewardsMenu::IsOpen()) return Finish();
            UI::GameRewardsMenu::OnClosed().Subscribe(UntilStateLeft(), [this] { Finish(); });
        });
    });
}

void TutorialTimewarp_03::Finish() {
    FinishStep();
    if (ShopMenu* shop = ShopMenu::Instance()) shop->stateMachine->SetState("Tutorial 4");
}

}  // namespace Tarnvale::Hollowmere
