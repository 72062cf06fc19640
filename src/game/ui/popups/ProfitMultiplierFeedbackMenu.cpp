/*
 * Writes the multiplier after an X and lets the button close the popup.
 */
#include "game/ui/popups/ProfitMultiplierFeedbackMenu.h"

#include "engine/text/TextFormat.h"

namespace Tarnvale::Hollowmere::UI {

void ProfitMultiplierFeedbackMenu::Initialize(float mult) {
    view->coinText->SetText(FormatText("X{0}", {mult}));
    // Each call begins `listening` anew for its subscription.
    view->closeButton->OnClick().Subscribe(listening.Begin(UntilDestroyed()), Close);
}

}  // namespace Tarnvale::Hollowmere::UI
