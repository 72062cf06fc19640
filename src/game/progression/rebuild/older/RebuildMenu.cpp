/*
 * Runs the older rebuild screen, from the offer through the confirmation to the shared ceremony.
 * Once the curtain has opened, the view prepares its three panels and slides the content in. The
 * menu then connects the buttons to one execute method, which may put a warning in between. The
 * flag isWaitLaterWarned remembers that the warning was given.
 */
#include "game/progression/rebuild/older/RebuildMenu.h"

#include "engine/scene/Templates.h"
#include "game/progression/rebuild/offering/Ceremony.h"
#include "game/root/Blackboard.h"
#include "game/ui/curtain/Curtain.h"

namespace Tarnvale::Hollowmere::UI {

void RebuildView::Construct(Rebuild& rebuild) {
    // Stored before AnimateIn, because OnCurtainOpened hands it to the panels.
    this->rebuild = rebuild;
    AnimateIn();
}

void RebuildView::Hide(Action callback) {
    HideCaptions();
    HallView::Hide(std::move(callback));
}

void RebuildView::HideCaptions() {
    dialogTop->Hide();
    dialogMid->Hide();
}

// The panels are filled before the base class slides the content in, so old figures do not come
// into view.
void RebuildView::OnCurtainOpened() {
    confirmView->Initialize(*rebuild);
    offerView->Initialize(*rebuild);
    warningView->Initialize();
    HallView::OnCurtainOpened();
}

void RebuildMenu::OnEnabled() {
    isWaitLaterWarned = false;
    view->Construct(Blackboard::Rebuild());

    RebuildConfirmView& confirm = *view->confirmView;
    view->offerView->confirmButton->OnClick().Subscribe(UntilDisabled(), [&confirm] { confirm.SetActiveView(true); });
    confirm.rebuildButton->OnClick().Subscribe(UntilDisabled(), [this] { OnExecuteRebuildClicked(true); });
    confirm.rebuildWithGemButton->OnClick().Subscribe(UntilDisabled(), [this] { OnExecuteRebuildClicked(false); });
    confirm.cancelButton->OnClick().Subscribe(UntilDisabled(), [this] { OnBackPressed(); });
}

void RebuildMenu::OnExecuteRebuildClicked(bool isWithReset) {
    if (!RequireHeirloomsToGain()) return;
    Rebuild& rebuild = Blackboard::Rebuild();
    // Under WaitLater the first click only warns and sets the flag; the second finds it set and
    // rebuilds. Cancelling the confirmation clears it, so the next attempt is warned again.
    if (rebuild.rebuildCondition.Value() == RebuildCondition::WaitLater && !isWaitLaterWarned) return WarnToWait();

    // Taken before ExecuteRebuild, which changes what there is to receive.
    const double heirlooms = rebuild.HeirloomToReceive();
    rebuild.ExecuteRebuild(isWithReset, false);
    PresentRebuild(*this, *view, heirlooms, false);
}

void RebuildMenu::ShowTutorialRebuild() {
    if (!view->tutorialRebuildPopup.empty()) Templates::Create(view->tutorialRebuildPopup, World::Current().Scene());
}

// The content slides out as the warning comes up, and the warning's callback brings it back for a
// second decision.
void RebuildMenu::WarnToWait() {
    isWaitLaterWarned = true;
    view->FadeOutContent({});
    view->warningView->Show([this] { view->FadeInContent(0); });
}

void RebuildMenu::OnBackPressed() {
    // A back press does nothing while the confirmation is rolled up, or while the warning is
    // shown, which has its own way back.
    if (!view->confirmView->isViewExpanded || view->warningView->isWarningShown) return;
    view->confirmView->SetActiveView(false);
    isWaitLaterWarned = false;
}

void RebuildMenu::CloseMenu() {
    Curtain::Instance().Disappear();
    Menu::CloseMenu();
    // The menu can close without a ceremony, and then Hide has not taken the captions away.
    view->HideCaptions();
}

}  // namespace Tarnvale::Hollowmere::UI
