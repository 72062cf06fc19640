/*
 * Switches between the button, under one of two labels, and the top-tier note, touching the
 * widgets only when the state changes.
 */
#include "game/progression/videobonus/VideoBonusOfferButtonView.h"

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

void VideoBonusOfferButtonView::ChangeState(VideoBonusOfferButtonState newState) {
    using enum VideoBonusOfferButtonState;
    if (newState == state) return;
    state = newState;
    // None leaves the widgets as they are.
    if (state == None) return;

    watchButton->SetActive(state != Maximum);
    maximumDurationText->SetActive(state == Maximum);
    if (state != Maximum) watchButtonText->SetTerm(state == Active ? "Add Time" : "Boost Profit");
}

}  // namespace Tarnvale::Hollowmere::UI
