/*
 * Teaches hiring a mayor, with the same templates for the first and the second one, and then sends
 * the player home from the upgrade panel. OpenMayorCard waits for a tap on the portrait and leaves
 * the row changed, with the upgrade button hidden and the card's autoHide off; HireMayor carries
 * on from that and puts the row back in GiveRowBack. A machine that uses OpenMayorCard therefore
 * needs HireMayor after it, even when the mayor has been hired meanwhile. Whether the mayor is
 * hired is read from the upgrade manager each time, not remembered.
 */
#include "game/tutorials/scripts/mayors/TutorialMayor.h"

#include <algorithm>

#include "engine/scene/Timers.h"
#include "engine/text/Localization.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/hud/MainMenuHUD.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/tutorials/presentation/TutorialGuyMenu.h"
#include "game/tutorials/scripts/BottomTabs.h"
#include "game/tutorials/scripts/DistrictRows.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

UI::BlockerHUD& Blockers() {
    return UI::BlockerHUD::Instance();
}

UI::DistrictItemMayorView& Card(int row) {
    return *DistrictRows::View(row).mayorItem;
}

// Takes the district's row as the index into the mayor upgrades too, so that collection has to
// list the mayors in the order of the districts.
const UpgradeConfig& MayorOf(int row) {
    return *Blackboard::UpgradeManager().mayor->items.at(row);
}

}  // namespace

bool MayorTutorial::IsMayorHired() const {
    return Blackboard::UpgradeManager().mayor->IsPurchased(MayorOf(Row()));
}

Stream<> MayorTutorial::OnTutorialReady() {
    // The price is read once, when the stream is made, and the greater amount counts: if
    // ReadyCoins were 100 and the cost 250, 250 coins would be needed.
    const double coinsNeeded = std::max(ReadyCoins, MayorOf(Row()).UpgradeCost());
    return WhenFree([this, coinsNeeded] {
        // A hired mayor needs no coins, so having spent them on the hire does not hold the
        // tutorial back.
        const bool canHire = IsMayorHired() || Blackboard::Inventory().coins().Value() >= coinsNeeded;
        return canHire && UI::MainMenuHUD::Instance().isReady().Value();
    });
}

template <class T>
void OpenMayorCard<T>::OnEnter() {
    if (this->stateMachine->IsMayorHired()) return this->FinishStep();
    DistrictRows::BringIntoView(this->stateMachine->Row(), this->UntilStateLeft(), [this] { Raise(); });
}

template <class T>
void OpenMayorCard<T>::Raise() {
    const int row = this->stateMachine->Row();
    Blockers().Show(UI::BlockerType::Black);
    item = TutorialRenderer::Add(DistrictRows::Item(row));
    DistrictRows::UpgradeButton(row).SetActive(false);
    UI::DistrictItemMayorView& card = Card(row);
    card.autoHide = false;
    FingerPointer::Instance().Place(card.mayorButton->GetObject());
    card.mayorButton->OnClick().Subscribe(disposable.Begin(this->UntilStateLeft()), [this] {
        FingerPointer::Instance().Reset();
        TutorialRenderer::Remove(item);
        this->FinishStep();
    });
}

template <class T>
void OpenMayorCard<T>::OnExit() {
    // Runs after a tap too, when the callback has already put the highlight and finger away, and
    // covers a step left without one.
    Blockers().Hide();
    TutorialRenderer::Remove(item);
    FingerPointer::Instance().Reset();
    disposable.End();
}

template <class T>
void HireMayor<T>::OnEnter() {
    isShowing = false;
    if (this->stateMachine->IsMayorHired()) {
        // The row may still be as OpenMayorCard left it, so it is restored before finishing. The
        // portrait's earlier state is not read on this path, which does not matter: GiveRowBack
        // keeps the portrait shut once the mayor is hired.
        GiveRowBack();
        return this->FinishStep();
    }
    Raise();
}

template <class T>
void HireMayor<T>::Raise() {
    const int row = this->stateMachine->Row();
    UI::DistrictItemMayorView& card = Card(row);
    // Remembered before the portrait is shut, as GiveRowBack needs the earlier value.
    wasInteractable = card.mayorButton->interactable.Value();
    card.mayorButton->interactable.Set(false);
    item = TutorialRenderer::Add(DistrictRows::Item(row));
    Blockers().Show(UI::BlockerType::Black);
    const Lifetime untilLeft = this->UntilStateLeft();
    card.mayorBuyButton->OnClick().Subscribe(disposable.Begin(untilLeft), [this] { OnHirePressed(); });
    After(untilLeft, FingerDelay, [this, &card] {
        if (!isShowing) FingerPointer::Instance().Place(card.mayorBuyButton->GetObject());  // not after a quick hire
    });
}

// The card hires before this hears the press. A press that could not hire changes nothing, and one during the
// showing adds nothing.
template <class T>
void HireMayor<T>::OnHirePressed() {
    if (isShowing || !this->stateMachine->IsMayorHired()) return;
    // Also keeps the delayed finger in Raise away, if the hire came before FingerDelay was over.
    isShowing = true;
    FingerPointer::Instance().Reset();  // the hire hides the button
    const int row = this->stateMachine->Row();
    building = TutorialRenderer::Add(DistrictRows::Building(row));
    effect = TutorialRenderer::Add(DistrictRows::View(row).effect->GetObject());
    mayor = TutorialRenderer::Add(DistrictRows::MayorFigure(row), 10);
    After(this->UntilStateLeft(), ShowHired, [this] { AfterHired(); });
}

// The portrait is pressable again only if it was before, and the mayor is still to be hired.
template <class T>
void HireMayor<T>::GiveRowBack() {
    // Can run twice in a step, from AfterHired and again from OnExit; the second time finds
    // wasInteractable unchanged and the mayor hired, and so sets the same state.
    const int row = this->stateMachine->Row();
    Blockers().Hide();
    TutorialRenderer::Remove(item);
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(effect);
    TutorialRenderer::Remove(mayor);
    FingerPointer::Instance().Reset();
    DistrictRows::UpgradeButton(row).SetActive(true);
    UI::DistrictItemMayorView& card = Card(row);
    card.mayorButton->interactable.Set(wasInteractable && !this->stateMachine->IsMayorHired());
    card.autoHide = true;
    disposable.End();
}

template <class T>
void HireMayor<T>::OnExit() {
    GiveRowBack();
}

void TutorialMayor_03::AfterHired() {
    GiveRowBack();
    UI::TutorialGuyMenu::Open(Translate("_Tutorial/tutorialguy_mayor_title"), Translate("_Tutorial/tutorialguy_mayor"),
                              {});
    // Subscribed for the state's lifetime, since GiveRowBack has just ended the step's own scope.
    // The step lasts until this menu is closed.
    UI::TutorialGuyMenu::OnClosed().First().Subscribe(UntilStateLeft(), [this] { FinishStep(); });
}

// The story before it opens the panel too; a tutorial resumed here finds it closed.
void TutorialMayor_05::OnEnter() {
    if (!UI::UpgradeMenu::IsOpen()) BottomTabs::Open(BottomTabs::Upgrades);
    Blockers().Show(UI::BlockerType::Black);
    Object& home = BottomTabs::TabObject(BottomTabs::Home);
    tab = TutorialRenderer::Add(home);
    FingerPointer::Instance().Place(home, true);  // from above: the bar is at the bottom
    // First takes a single closing, so closing the panel again during the waits that follow does
    // not start them anew.
    UI::UpgradeMenu::OnClosed().First().Subscribe(disposable.Begin(UntilStateLeft()),
                                                  [this] { OnUpgradeMenuClosed(); });
}

// Hands the screen back in stages: the dark, the finger and the tab's highlight go at once, then
// after BeforeWelcome an invisible blocker goes up for the length of Welcome, and the step
// finishes only when that is hidden.
void TutorialMayor_05::OnUpgradeMenuClosed() {
    Blockers().Hide();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(tab);
    Blackboard::Time().TrySetLastActiveTime();
    After(UntilStateLeft(), BeforeWelcome, [this] {
        Blockers().Show(UI::BlockerType::Invisible);
        After(UntilStateLeft(), Welcome, [this] {
            Blockers().Hide();
            FinishStep();
        });
    });
}

void TutorialMayor_05::OnExit() {
    TutorialRenderer::Remove(tab);
    FingerPointer::Instance().Reset();
    disposable.End();
}

// The templates' member bodies are in this .cpp, so other files can link only to the machines
// instantiated here; a further machine type needs its own lines.
template class OpenMayorCard<TutorialMayor>;
template class OpenMayorCard<TutorialSecondMayor>;
template class HireMayor<TutorialMayor>;
template class HireMayor<TutorialSecondMayor>;

}  // namespace Tarnvale::Hollowmere
