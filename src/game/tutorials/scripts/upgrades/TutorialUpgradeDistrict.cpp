/*
 * Teaches the player to raise the first district's level. The ready state waits until the field is
 * bought and its upgrade affordable, and then begins the tutorial. The asking state scrolls the
 * row into view, lights it and watches the level; at the taught level it clears the screen, opens
 * the advisor and finishes once the advisor has closed.
 */
#include "game/tutorials/scripts/upgrades/TutorialUpgradeDistrict.h"

#include "engine/text/Localization.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/lessons/presentation/FingerPointer.h"
#include "game/lessons/presentation/TutorialGuyMenu.h"
#include "game/tutorials/scripts/DistrictRows.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr int FieldRow = 0;
constexpr int LevelTaught = 2;

}  // namespace

// The main screen need not be ready: the field's row is there from the start. Its upgrade button is there only once
// the field is built.
Stream<> TutorialUpgradeDistrict::OnTutorialReady() {
    // Both values are read when the predicate runs, not when the stream is made, so a field bought
    // later still counts.
    return WhenFree([] {
        const District& field = DistrictRows::DistrictAt(FieldRow);
        return field.isPurchased.Value() && field.canBuyUpgrade.Value();
    });
}

void TutorialUpgradeDistrict_Ready::OnEnter() {
    TutorialUpgradeDistrict& tutorial = *stateMachine;
    // First() lets the tutorial begin once, even if readiness comes and goes while this state
    // lasts.
    tutorial.OnTutorialReady().First().Subscribe(disposable.Begin(UntilStateLeft()),
                                                 [&tutorial] { tutorial.BeginTutorial(); });
}

void TutorialUpgradeDistrict_AskToUpgrade::OnEnter() {
    // The highlights wait for the scroll, so that they and the finger go up on a row that is
    // already in view.
    DistrictRows::BringIntoView(FieldRow, UntilStateLeft(), [this] { Raise(); });
}

void TutorialUpgradeDistrict_AskToUpgrade::Raise() {
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    FingerPointer::Instance().Place(DistrictRows::UpgradeButton(FieldRow));
    building = TutorialRenderer::AddToSee(DistrictRows::Building(FieldRow));
    item = TutorialRenderer::Add(DistrictRows::Item(FieldRow));
    portrait = TutorialRenderer::AddToSee(DistrictRows::View(FieldRow).mayorItem->GetObject());
    DistrictRows::DistrictAt(FieldRow).level.Subscribe(disposable.Begin(UntilStateLeft()),
                                                       [this](int level) { OnLevelChanged(level); });
}

// Each further level opens the advisor again, with the same words.
void TutorialUpgradeDistrict_AskToUpgrade::OnLevelChanged(int level) {
    // Compares with less-than rather than equality because one purchase can add several levels:
    // going from 1 to 11 never passes through 2, yet still counts as taught.
    if (level < LevelTaught) return;
    UI::BlockerHUD::Instance().Hide();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(item);
    TutorialRenderer::Remove(portrait);
    UI::TutorialGuyMenu::Open(Translate("_Tutorial/tutorialguy_upgrade_title"),
                              Translate("_Tutorial/tutorialguy_upgrade"), {});
    UI::TutorialGuyMenu::OnClosed().First().Subscribe(UntilStateLeft(), [this] { FinishStep(); });
}

void TutorialUpgradeDistrict_AskToUpgrade::OnExit() {
    disposable.End();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(item);
    TutorialRenderer::Remove(portrait);
    // Set on leaving the state, whichever way it is left, so the buy-amount button does not depend
    // on the advisor having been closed.
    stateMachine->unlockMultiplier->Set(true);
}

}  // namespace Tarnvale::Hollowmere
