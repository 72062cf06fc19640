/*
 * Turns the pages of the rebuild popup, and ends the sequence with the panel on the last one.
 */
#include "game/lessons/presentation/TutorialPanels.h"

#include "game/story/SequenceSystem.h"

namespace Tarnvale::Hollowmere::UI {

void TutorialRebuildPopup::OnStarted() {
    nextButton->OnClick().Subscribe(UntilDestroyed(), [this] {
        anim->SetTrigger("Next");
        if (!completesSequence) return;
        SequenceSystem::Instance().NextSequence();
        TutorialRebuildMenu::Close();
    });
}

void TutorialRebuildPopup::NextButtonCompleteSequence() {
    // Nothing sets this back, so each later press also moves the story on.
    completesSequence = true;
}

}  // namespace Tarnvale::Hollowmere::UI
