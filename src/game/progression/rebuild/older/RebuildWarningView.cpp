/*
 * Plays two captions in turn, each left by a tap on the button that its own callback turns on, and
 * then runs the caller's callback.
 */
#include "game/progression/rebuild/older/RebuildWarningView.h"

#include "engine/text/Localization.h"

namespace Tarnvale::Hollowmere::UI {

void RebuildWarningView::Initialize() {
    isWarningShown = false;
    dialogMid->Hide();
    continueButton->SetActive(false);
}

void RebuildWarningView::Show(std::function<void()> callback) {
    isWarningShown = true;
    dialogTop->Hide();
    Say("Tooltip/hey_wait", "Tooltip/no_heirloom_warn_01", [this, callback] {
        Say("Tooltip/when_will_it_be", "Tooltip/no_heirloom_warn_02", [this, callback] {
            // Resets first, so isWarningShown is already false when the callback runs.
            Initialize();
            callback();
        });
    });
}

void RebuildWarningView::Say(std::string_view titleTerm, std::string_view descriptionTerm,
                             std::function<void()> onTapped) {
    const Lifetime untilTapped = listening.Begin(UntilDisabled());
    dialogMid->Show(Translate(titleTerm), Translate(descriptionTerm), [this, untilTapped, onTapped] {
        // Ignores a caption that answers after the view was disabled.
        if (untilTapped.IsOver()) return;
        continueButton->SetActive(true);
        continueButton->OnClick().Subscribe(untilTapped, [this, onTapped] {
            // Ends before onTapped, which may call Say and begin listening again; the other order
            // would end the new caption's lifetime.
            listening.End();
            onTapped();
        });
    });
}

}  // namespace Tarnvale::Hollowmere::UI
