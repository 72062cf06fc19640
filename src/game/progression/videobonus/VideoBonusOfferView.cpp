/*
 * Redraws the whole view from the VideoBonus whenever its tier or time changes, and keeps no
 * figures of its own.
 */
#include "game/progression/videobonus/VideoBonusOfferView.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "game/core/format/GameUtility.h"
#include "game/progression/videobonus/VideoBonus.h"

namespace Tarnvale::Hollowmere::UI {

void VideoBonusOfferView::Construct(VideoBonus& videoBonus) {
    this->videoBonus = videoBonus;
    Initialize();
}

void VideoBonusOfferView::Initialize() {
    // Emits at once, so the first Refresh needs no separate call.
    videoBonus->OnChanged().Subscribe(UntilDisabled(), [this] { Refresh(); });
}

void VideoBonusOfferView::Refresh() {
    for (int index = 0; index < std::ssize(segments); ++index) {
        // Tier 2 lights segments 0 and 1; tier 0 lights none.
        segments[index]->SetActive(index < videoBonus->TotalWatch().Value());
    }

    // Before the first bonus the duration is -1, which must show as zero.
    const float seconds = std::max(videoBonus->Duration().Value(), 0.0f);
    timeText->SetText(GameUtility::ToFixedTimeString(seconds, GameUtility::TimeDisplay::Full));
    // With 900 of 3600 seconds left the bar is a quarter full.
    progressBar->fillAmount = Clamp01(seconds / static_cast<float>(videoBonus->MAXDuration()));

    activeFlavor->SetActive(videoBonus->IsBonusActive());
    inactiveFlavor->SetActive(!videoBonus->IsBonusActive());
    buttonView->ChangeState(ButtonState());
}

VideoBonusOfferButtonState VideoBonusOfferView::ButtonState() const {
    if (!videoBonus->IsBonusActive()) return VideoBonusOfferButtonState::Inactive;
    return videoBonus->CanAddTier() ? VideoBonusOfferButtonState::Active : VideoBonusOfferButtonState::Maximum;
}

}  // namespace Tarnvale::Hollowmere::UI
