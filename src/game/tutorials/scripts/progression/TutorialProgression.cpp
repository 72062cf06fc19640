/*
 * Teaches the chapter widget and the list behind it: the widget is lifted over black and
 * explained, its press opens the list, and the finger then points at the current chapter's button.
 * The renderer and the button are kept on the state machine, because step 2 sets them up and step
 * 3 still works with them. Going back from the list is barred in step 4 and allowed again in step
 * 5, whichever way that step ends. A separate tutorial later shows the widget for 2 seconds after
 * its own sequence.
 */
#include "game/tutorials/scripts/progression/TutorialProgression.h"

#include "engine/scene/Timers.h"
#include "game/core/settings/PlayerData.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/TopUIView.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/views/ChapterItem.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "game/progression/chapters/views/PlayerLevelView.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

Object& ChapterWidget() {
    return *UI::MainMenuHUD::Instance().topUI->topUIView->playerLevelView;
}

Button& WidgetButton() {
    return *ChapterWidget().Get<UI::PlayerLevelView>().button;
}

PlayerLevel& Chapters() {
    return *Blackboard::Player().level;
}

}  // namespace

Stream<> TutorialProgression::OnTutorialReady() {
    return WhenFree([] { return UI::MainMenuHUD::Instance().isReady().Value() && Chapters().CanLevelUp.Value(); });
}

void TutorialProgression_02::OnEnter() {
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    stateMachine->_renderer = TutorialRenderer::Add(ChapterWidget());
    stateMachine->_button = WidgetButton();
    // The button is off while the dialogue runs, as a press now would open the list before step 3
    // has begun to wait for it.
    stateMachine->_button->interactable.Set(false);
    PlayDialogue(stateMachine->progression2);
}

// Gives back the button alone. The blocker and the lifted widget stay up for step 3, whose OnExit
// takes them down.
void TutorialProgression_02::OnExit() {
    if (stateMachine->_button) stateMachine->_button->interactable.Set(true);
}

void TutorialProgression_03::OnEnter() {
    Button& button = *stateMachine->_button;
    button.interactable.Set(true);
    FingerPointer::Instance().Place(button.GetObject());
    UI::ChapterMenu::OnOpen().First().Subscribe(disposable.Begin(UntilStateLeft()), [this] {
        FingerPointer::Instance().Reset();
        TutorialRenderer::Remove(stateMachine->_renderer);
        FinishStep();
    });
}

void TutorialProgression_03::OnExit() {
    // The finger and the widget are taken down here as well as in the callback, for a step that is
    // left before the list opens.
    UI::BlockerHUD::Instance().Hide();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(stateMachine->_renderer);
    disposable.End();
}

void TutorialProgression_04::OnEnter() {
    // Remains barred after this dialogue ends; GiveListBack in step 5 lifts the bar.
    UI::ChapterMenu::Instance()->canBack = false;
    PlayDialogue(stateMachine->progression3);
}

// The row that shows a button is that of the chapter under way, which is ready by now. Once it shows none, as when the
// chapter has been finished meanwhile, there is nothing to press.
void TutorialProgression_05::OnEnter() {
    UI::ChapterMenu& list = *UI::ChapterMenu::Instance();
    const int current = Chapters().Level().Value();
    // The level serves as the index: with 5 items, level 2 takes the third, while level 5 is past
    // the end and gives none, which ends the step at once.
    UI::ChapterItem* item = current < std::ssize(list.items) ? list.items[current].Get() : nullptr;
    if (!item || !item->button->GetObject().IsLive()) {
        GiveListBack();
        return FinishStep();
    }
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    row = TutorialRenderer::Add(item->GetObject());
    list.view->scrollRect->ScrollIntoView(item->GetObject());
    list.view->scrollRect->SetDraggable(false);
    FingerPointer::Instance().Place(item->button->GetObject());
    // One lifetime covers the click and both watches on the chapter below, so ending it in OnExit
    // drops all three.
    const Lifetime untilLeft = disposable.Begin(UntilStateLeft());
    item->button->OnClick().Subscribe(untilLeft, [this] {
        FingerPointer::Instance().Reset();
        TutorialRenderer::Remove(row);
        GiveListBack();
        FinishStep();
    });
    // Runs on news of the level or of CanLevelUp and does nothing while the button is still live.
    // Once the button is gone no press can follow, so the blocker is hidden here rather than left
    // to what a press would start. The Ref lets the check be made even after the button itself is
    // gone.
    const auto whenGone = [this, button = Ref<Button>(*item->button)] {
        if (button && button->GetObject().IsLive()) return;
        UI::BlockerHUD::Instance().Hide();
        GiveListBack();
        FinishStep();
    };
    Chapters().Level().Subscribe(untilLeft, [whenGone] { whenGone(); });
    Chapters().CanLevelUp.Subscribe(untilLeft, [whenGone] { whenGone(); });
}

void TutorialProgression_05::GiveListBack() {
    // After a press this runs twice, from the click and again from OnExit, and the second run sets
    // the same values. With no list there is nothing to give back.
    if (UI::ChapterMenu* list = UI::ChapterMenu::Instance()) {
        list->view->scrollRect->SetDraggable(true);
        list->canBack = true;
    }
}

// The press hands the screen to the curtain and the chapter's story, which end the dark.
void TutorialProgression_05::OnExit() {
    TutorialRenderer::Remove(row);
    FingerPointer::Instance().Reset();
    GiveListBack();
    disposable.End();
}

void TutorialChapter_PreDialog::OnEnter() {
    widget = TutorialRenderer::Add(ChapterWidget());
    button = WidgetButton();
    // The widget is lifted before the sequence, but the black and the disabled button come only
    // after it, for the 2 seconds of Shown.
    Sequence::Named(stateMachine->sequences[0]).RunSequence(UntilStateLeft(), [this] {
        UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
        button->interactable.Set(false);
        After(UntilStateLeft(), Shown, [this] {
            button->interactable.Set(true);
            UI::BlockerHUD::Instance().Hide();
            TutorialRenderer::Remove(widget);
            FinishStep();
        });
    });
}

void TutorialChapter_PreDialog::OnExit() {
    // A step left during those 2 seconds must still give the button back, or the widget would stay
    // unpressable.
    if (button) button->interactable.Set(true);
    TutorialRenderer::Remove(widget);
}

}  // namespace Tarnvale::Hollowmere
