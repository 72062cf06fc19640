/*
 * Shows the bakery unbuilt for a while, puts it back as it was, and then leads the player to the
 * upgrade panel. Step 2 changes the real district's purchase flag and leaves its highlights in the
 * state machine; step 4 restores the flag and removes the highlights. The state machine keeps the
 * found values between the two, and its OnDestroyed undoes whatever is still changed. Step 6
 * unlocks the menus and waits for the panel that the header steps speak from.
 */
#include "game/tutorials/scripts/upgrades/TutorialRenovation.h"

#include "engine/scene/Timers.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/tutorials/scripts/BottomTabs.h"
#include "game/tutorials/scripts/DistrictRows.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double BeforeChange = 1;
constexpr double AfterChange = 2;

UI::BlockerHUD& Blockers() {
    return UI::BlockerHUD::Instance();
}

District& Bakery() {
    return Blackboard::DistrictManager().GetDistrictById(TutorialRenovation::BakeryId);
}

}  // namespace

void TutorialRenovation::ShowBakeryUnbuilt() {
    Object& buyPanel = DistrictRows::BuyPanel(BakeryRow);
    // Recorded once: for a bought bakery the first call keeps true, and a second call would
    // otherwise read back the false set below and lose the purchase.
    if (!found) found = Found{Bakery(), Bakery().isPurchased.Value(), buyPanel.IsActive()};
    found->bakery->isPurchased.Set(false);
    buyPanel.SetActive(false);
}

// Setting the value that it had raises no purchase: an unbought bakery is not handed out.
void TutorialRenovation::ShowBakeryAsFound() {
    // With nothing recorded there is nothing to restore, so OnDestroyed can call this whether or
    // not step 4 has already run.
    if (!found || !found->bakery) return;
    found->bakery->isPurchased.Set(found->isPurchased);
    DistrictRows::BuyPanel(BakeryRow).SetActive(found->buyPanelShown);
    found.reset();
}

// A tutorial that ends between the two leaves the bakery as it found it.
void TutorialRenovation::OnDestroyed() {
    ShowBakeryAsFound();
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(mayor);
    BaseTutorialStateMachine::OnDestroyed();
}

void TutorialRenovation_02::OnEnter() {
    DistrictRows::BringIntoView(TutorialRenovation::BakeryRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialRenovation_02::Raise() {
    Blockers().Show(UI::BlockerType::Black);
    stateMachine->building = TutorialRenderer::AddToSee(DistrictRows::Building(TutorialRenovation::BakeryRow));
    stateMachine->mayor = TutorialRenderer::AddToSee(DistrictRows::MayorFigure(TutorialRenovation::BakeryRow), 10);
    // The bakery stands as found for 1, then unbuilt for 2 before the step ends. Both timers end
    // with the state, so leaving early cannot change the bakery afterwards.
    After(UntilStateLeft(), BeforeChange, [this] {
        stateMachine->ShowBakeryUnbuilt();
        After(UntilStateLeft(), AfterChange, [this] { FinishStep(); });
    });
}

// The highlights are left up on purpose, since step 4 works on the same two objects; the blocker
// alone goes.
void TutorialRenovation_02::OnExit() {
    Blockers().Hide();
}

void TutorialRenovation_04::OnEnter() {
    DistrictRows::BringIntoView(TutorialRenovation::BakeryRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialRenovation_04::Raise() {
    Blockers().Show(UI::BlockerType::Black);
    building = TutorialRenderer::Take(DistrictRows::Building(TutorialRenovation::BakeryRow));
    mayor = TutorialRenderer::Take(DistrictRows::MayorFigure(TutorialRenovation::BakeryRow));
    // The bakery is still unbuilt when this timer starts, so the player sees it so for 1 and then
    // restored for 2.
    After(UntilStateLeft(), BeforeChange, [this] {
        stateMachine->ShowBakeryAsFound();
        After(UntilStateLeft(), AfterChange, [this] { FinishStep(); });
    });
}

void TutorialRenovation_04::OnExit() {
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(mayor);
    Blockers().Hide();
}

void TutorialRenovation_06::OnEnter() {
    stateMachine->unlockMenuRenovation->Set(true);
    if (!stateMachine->unlockMenuUpgrade->Value()) stateMachine->unlockMenuUpgrade->Set(true);
    Blockers().Show(UI::BlockerType::Black);
    Object& upgrades = BottomTabs::TabObject(BottomTabs::Upgrades);
    tab = TutorialRenderer::Add(upgrades);
    FingerPointer::Instance().Place(upgrades, true);  // from above: the bar is at the bottom
    UI::UpgradeMenu::OnOpen().Subscribe(disposable.Begin(UntilStateLeft()), [this] {
        Blockers().Hide();
        FingerPointer::Instance().Reset();
        FinishStep();
        TutorialRenderer::Remove(tab);
        disposable.End();
    });
}

// Repeats the cleanup of the callback above for a step left before the panel has opened.
void TutorialRenovation_06::OnExit() {
    TutorialRenderer::Remove(tab);
    FingerPointer::Instance().Reset();
    disposable.End();
}

// Needs the upgrade panel to exist, as Instance() is dereferenced unchecked here and in Speech().
// Step 6 finishes at the panel's opening, which is what provides it.
Object& TutorialRenovationHeaderStep::Top() const {
    return *UI::UpgradeMenu::Instance()->view->top;
}

FSM::StateMachine& TutorialRenovationHeaderStep::Speech() const {
    return *UI::UpgradeMenu::Instance()->stateMachine;
}

const char* TutorialRenovationHeaderStep::BubbleTween() const {
    return UI::UpgradeMenu::BubbleTween;
}

}  // namespace Tarnvale::Hollowmere
