/*
 * Tops up the coins for the second district, waits for the purchase and plays a dialogue on either
 * side of it. In the middle step two reactive values drive everything: whether the district can be
 * bought places or hides the finger, and its level ends the step. Both subscriptions share one
 * lifetime, which OnExit ends.
 */
#include "game/tutorials/scripts/firstdistrict/TutorialSecondDistrict.h"

#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/tutorials/scripts/DistrictRows.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr int SecondRow = 1;

}  // namespace

void TutorialSecondDistrict_01::OnEnter() {
    Reactive<double>& coins = Blackboard::Inventory().coins();
    // The coins are set, not added to: 40 become 61, while 80 stay 80. The balance is compared
    // first, so GiveOnce is not asked for a player who already has more than 61.
    if (coins.Value() <= SecondDistrictTutorial::Coins && stateMachine->GiveOnce("coins")) {
        coins.Set(SecondDistrictTutorial::Coins);
    }
    PlayDialogue(stateMachine->beforeBuySequence);
}

void TutorialSecondDistrict_02::OnEnter() {
    DistrictRows::BringIntoView(SecondRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialSecondDistrict_02::Raise() {
    const Lifetime untilLeft = disposables.Begin(UntilStateLeft());
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    building = TutorialRenderer::AddToSee(DistrictRows::Building(SecondRow), 5);
    buy = TutorialRenderer::Add(DistrictRows::BuyPanel(SecondRow), 10);
    District& district = DistrictRows::DistrictAt(SecondRow);
    district.canBuyDistrict.Subscribe(untilLeft, [](bool canBuy) {
        if (canBuy) return FingerPointer::Instance().Place(DistrictRows::BuyButton(SecondRow));
        FingerPointer::Instance().Reset();
    });
    district.level.Subscribe(untilLeft, [this](int level) {
        if (level <= 0) return;
        TutorialRenderer::Remove(building);
        TutorialRenderer::Remove(buy);
        UI::BlockerHUD::Instance().Hide();
        FinishStep();
    });
}

void TutorialSecondDistrict_02::OnExit() {
    // Ended before the finger is put away, so that a late change of canBuyDistrict cannot place it
    // again.
    disposables.End();
    FingerPointer::Instance().Reset();
}

void TutorialSecondDistrict_03::OnEnter() {
    PlayDialogue(stateMachine->afterBuySequence);
}

}  // namespace Tarnvale::Hollowmere
