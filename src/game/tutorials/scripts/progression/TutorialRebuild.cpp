/*
 * Walks the player through a first offering: the tab, a word on the screen, two tooltips, the
 * offering button, the confirm button and the reward, after which the story moves on. Two base
 * steps do the shared work, one showing a part with its tooltip until a touch, the other pointing
 * at a button until it is pressed. The steps before the last finish at once when the offering is
 * already recorded, so a replay runs straight through to the last one.
 */
#include "game/tutorials/scripts/progression/TutorialRebuild.h"

#include "engine/scene/Timers.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/rebuild/offering/OfferingMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/tutorials/scripts/BottomTabs.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/TouchManager.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr int TooltipOrder = 3;

// Needs the menu to exist. The steps therefore check IsOfferingMade before they call this, since
// on a replay the screen need not have been opened.
UI::OfferingView& Hall() {
    return *UI::OfferingMenu::Instance()->view;
}

}  // namespace

void TutorialRebuild_02::OnEnter() {
    if (stateMachine->IsOfferingMade()) return FinishStep();
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    Object& offering = BottomTabs::TabObject(BottomTabs::Offering);
    tab = TutorialRenderer::Add(offering);
    FingerPointer::Instance().Place(offering, true);  // from above: the bar is at the bottom
    UI::OfferingMenu::OnOpen().First().Subscribe(disposable.Begin(UntilStateLeft()), [this] {
        FingerPointer::Instance().Reset();
        TutorialRenderer::Remove(tab);
        FinishStep();
    });
}

void TutorialRebuild_02::OnExit() {
    // The black gives way to an invisible blocker that outlives this step; step 3 hides it in its
    // own OnExit. That holds on a replay too, where both steps are passed over but still left in
    // turn.
    UI::BlockerHUD::Instance().Hide();
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Invisible);
    TutorialRenderer::Remove(tab);
    FingerPointer::Instance().Reset();
    disposable.End();
}

void TutorialRebuild_03::OnEnter() {
    if (stateMachine->IsOfferingMade()) return FinishStep();
    Sequence::Named(stateMachine->sequences[1]).RunSequence(UntilStateLeft(), [this] {
        // The flag is set before the event is raised, so that a listener that reads it finds it
        // true.
        stateMachine->tutorialRebuildComplete->Set(true);
        stateMachine->onFadeInRebuildContent->Raise();
        FinishStep();
    });
}

void TutorialRebuild_03::OnExit() {
    UI::BlockerHUD::Instance().Hide();
}

void TutorialRebuildTooltipStep::OnEnter() {
    if (stateMachine->IsOfferingMade()) return FinishStep();
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    part = TutorialRenderer::Add(Part());
    Tooltip().SetActive(true);
    tooltip = TutorialRenderer::Add(Tooltip(), TooltipOrder);
    // Touches are listened for only after 1 second, so an earlier one, such as a late tap from the
    // step before, does not close the tooltip unread.
    After(UntilStateLeft(), BeforeTouch, [this] {
        UI::TouchManager::Instance().OnTouchDetected.Subscribe(UntilStateLeft(), [this] { OnTouched(); });
    });
}

void TutorialRebuildTooltipStep::OnTouched() {
    UI::BlockerHUD::Instance().Hide();
    Tooltip().SetActive(false);
    TutorialRenderer::Remove(part);
    TutorialRenderer::Remove(tooltip);
    FinishStep();
}

Object& TutorialRebuild_04::Part() const {
    return *Hall().currentInfoBox;
}

Object& TutorialRebuild_04::Tooltip() const {
    return *Hall().tooltip1;
}

// The check is repeated here although the base makes it too. Without it, a replay would turn the
// button off and leave it so, because step 6, which turns it on, is passed over as well.
void TutorialRebuild_04::OnEnter() {
    if (stateMachine->IsOfferingMade()) return FinishStep();
    Hall().offeringButton->interactable.Set(false);
    TutorialRebuildTooltipStep::OnEnter();
}

Object& TutorialRebuild_05::Part() const {
    return *Hall().canOfferingPanel;
}

Object& TutorialRebuild_05::Tooltip() const {
    return *Hall().tooltip2;
}

void TutorialRebuildPressStep::OnEnter() {
    if (stateMachine->IsOfferingMade()) return FinishStep();
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Invisible);
    Button& target = Target();
    highlight = TutorialRenderer::Add(target.GetObject());
    target.OnClick().Subscribe(disposable.Begin(UntilStateLeft()), [this] { OnPressed(); });
    FingerPointer::Instance().Place(target.GetObject(), true);
}

void TutorialRebuildPressStep::OnExit() {
    UI::BlockerHUD::Instance().Hide();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(highlight);
    disposable.End();
}

Button& TutorialRebuild_06::Target() const {
    return *Hall().offeringButton;
}

// Ends the wait that step 4 began. The button has to take presses again before the base step
// points at it and listens for one.
void TutorialRebuild_06::OnEnter() {
    if (stateMachine->IsOfferingMade()) return FinishStep();
    Hall().offeringButton->interactable.Set(true);
    TutorialRebuildPressStep::OnEnter();
}

// The popup must exist when this is asked. On a replay the base step finishes before it asks.
Button& TutorialRebuild_07::Target() const {
    return *UI::OfferingPopupMenu::Instance()->view->confirmOfferingButton;
}

// The offering itself checks that it brings heirlooms.
void TutorialRebuild_07::OnPressed() {
    FinishStep();
    if (UI::OfferingPopupAdsMenu* offer = UI::OfferingPopupAdsMenu::Instance()) offer->SkipTutorial();
}

// Entered once the offering is made, which is recorded with it. Replayed after a crash, it finds no reward to wait for.
void TutorialRebuild_08::OnEnter() {
    // Records the offering and learns in one call whether it had been recorded before.
    const bool isReplayed = !stateMachine->GiveOnce(TutorialRebuild::Offering);
    const auto tellTheStory = [this] {
        Blackboard::Player().level->NextStory();
        FinishStep();
    };
    // Only a replay with no reward on screen goes straight to the story. A first run waits even if
    // the reward has yet to open, and a replay that finds it open waits for it to close.
    if (isReplayed && !UI::RebuildRewardMenu::IsOpen()) return tellTheStory();
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Invisible);
    UI::RebuildRewardMenu::OnClosed().First().Subscribe(disposable.Begin(UntilStateLeft()), tellTheStory);
}

void TutorialRebuild_08::OnExit() {
    disposable.End();
    UI::BlockerHUD::Instance().Hide();
}

}  // namespace Tarnvale::Hollowmere
