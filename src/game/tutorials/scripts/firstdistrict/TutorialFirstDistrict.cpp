/*
 * Walks the player through the first purchase and collection by raising the row's controls to the
 * front, pointing the finger at the one to tap, and finishing on a change in the district. Steps
 * that scroll first do the rest in Raise, once the row is in view. Highlights pass from step to
 * step: Buy leaves the building raised and ShowCoins the coin counter, and WaitForClaim takes both
 * over and removes them. Subscriptions live in a step's own scope, which its OnExit ends.
 */
#include "game/tutorials/scripts/firstdistrict/TutorialFirstDistrict.h"

#include "game/economy/districts/DistrictTimer.h"
#include "game/lessons/presentation/FingerPointer.h"
#include "game/tutorials/scripts/DistrictRows.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr int FirstRow = 0;
// Sorting orders for lifted objects: a control given OnTop draws over those given Beside, as 10 is
// above 5.
constexpr int Beside = 5;
constexpr int OnTop = 10;

UI::BlockerHUD& Blockers() {
    return UI::BlockerHUD::Instance();
}

}  // namespace

void TutorialFirstDistrict_PreDialog::OnEnter() {
    Blockers().Hide();
    PlayDialogue(stateMachine->sequences[0]);
}

void TutorialFirstDistrict_Buy::OnEnter() {
    DistrictRows::BringIntoView(FirstRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialFirstDistrict_Buy::Raise() {
    Blockers().Show(UI::BlockerType::Black);
    building = TutorialRenderer::AddToSee(DistrictRows::Building(FirstRow), Beside);
    buy = TutorialRenderer::Add(DistrictRows::BuyPanel(FirstRow), OnTop);
    FingerPointer::Instance().Place(DistrictRows::BuyButton(FirstRow));
    DistrictRows::DistrictAt(FirstRow).level.Subscribe(disposable.Begin(UntilStateLeft()), [this](int level) {
        // A district at level 0 is not bought yet, so going from 0 to 1 is what ends the step.
        if (level > 0) FinishStep();
    });
}

void TutorialFirstDistrict_Buy::OnExit() {
    Blockers().Hide();
    TutorialRenderer::Remove(buy);
    FingerPointer::Instance().Reset();
    disposable.End();
}

void TutorialFirstDistrict_02::OnEnter() {
    DistrictRows::BringIntoView(FirstRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialFirstDistrict_02::Raise() {
    stateMachine->unlockBuyView->Set(true);
    building = TutorialRenderer::AddToSee(DistrictRows::Building(FirstRow), Beside);
    buy = TutorialRenderer::Add(DistrictRows::BuyPanel(FirstRow), Beside);
    FingerPointer::Instance().Place(DistrictRows::BuyButton(FirstRow));
    District& district = DistrictRows::DistrictAt(FirstRow);
    // Tied to the district being disabled instead of to the step, so the End in OnExit is what
    // stops it when the step is left.
    district.level.Subscribe(disposable.Begin(district.UntilDisabled()), [this](int level) {
        if (level <= 0) return;
        TutorialRenderer::Remove(building);
        TutorialRenderer::Remove(buy);
        FingerPointer::Instance().Reset();
        FinishStep();
    });
}

void TutorialFirstDistrict_02::OnExit() {
    disposable.End();
}

void TutorialFirstDistrict_ShowCoins::OnEnter() {
    Blockers().Show(UI::BlockerType::Black);
    coinsObject = TutorialRenderer::AddToSee(DistrictRows::CoinCounter(), Beside);
    PlayDialogue(stateMachine->sequences[1]);
}

void TutorialFirstDistrict_ShowCoins::OnExit() {
    Blockers().Hide();
}

void TutorialFirstDistrict_WaitForClaim::OnEnter() {
    DistrictRows::BringIntoView(FirstRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialFirstDistrict_WaitForClaim::Raise() {
    Blockers().Show(UI::BlockerType::Black);
    district = DistrictRows::DistrictAt(FirstRow);
    item = TutorialRenderer::AddToSee(DistrictRows::Item(FirstRow), Beside);
    claim = TutorialRenderer::Add(DistrictRows::CollectButton(FirstRow), Beside);
    building = TutorialRenderer::Take(DistrictRows::Building(FirstRow));
    coin = TutorialRenderer::Take(DistrictRows::CoinCounter());
    district->timer->isComplete.Subscribe(disposables.Begin(UntilStateLeft()), [this](bool isComplete) {
        if (isComplete) OnCycleComplete();
    });
}

// A cycle that completes again before the collection only asks once more for the same end.
void TutorialFirstDistrict_WaitForClaim::OnCycleComplete() {
    // Without the collect button's highlight there is nothing to raise or point at.
    if (!claim) return;
    // Uses the scope that Raise began, so the End in OnExit drops this together with the timer's
    // subscription.
    district->OnProfitClaimed().Subscribe(disposables.Current(), [this](double) { FinishStep(); });
    // The button was lifted to 5 along with the item; at 10 it comes out above it, just as the
    // finger starts pointing at it.
    claim->SetSortingOrder(OnTop);
    FingerPointer::Instance().Place(DistrictRows::CollectButton(FirstRow));
}

void TutorialFirstDistrict_WaitForClaim::OnExit() {
    TutorialRenderer::Remove(item);
    TutorialRenderer::Remove(claim);
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(coin);
    FingerPointer::Instance().Reset();
    Blockers().Hide();
    disposables.End();
}

void TutorialFirstDistrict_PostDialog::OnEnter() {
    PlayDialogue(stateMachine->sequences[2]);
}

}  // namespace Tarnvale::Hollowmere
