/*
 * Runs a countdown that starts at Duration and closes the dialog as accepted once it is used up.
 * Each update takes off the real time of the frame, then either closes or redraws the label and
 * the bar.
 */
#include "platform/adverts/AdvertCard.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/scene/Frame.h"

namespace Tarnvale::Platform {

void AdvertCard::OnCreated() {
    // The base has to be set up first; the drawing after it puts the full time on show before the
    // first update.
    ServiceDialog::OnCreated();
    ShowRemaining();
}

void AdvertCard::OnUpdate() {
    remaining -= Frame::Delta(Clock::Real);
    if (remaining <= Frame::Tolerance) return Close(true);
    ShowRemaining();
}

void AdvertCard::ShowRemaining() {
    // Rounds up, so that 0 is not shown while time is left: with 4.2 seconds to go the label says
    // 5 and the bar is filled to 0.16.
    countdownText->SetText(std::to_string(Saturate(std::ceil(remaining))));
    progressBar->fillAmount = Clamp01(1 - remaining / Duration);
}

}  // namespace Tarnvale::Platform
