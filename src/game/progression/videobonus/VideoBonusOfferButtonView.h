#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"

namespace Tarnvale::Hollowmere::UI {

enum class VideoBonusOfferButtonState { None, Inactive, Active, Maximum };

// The button that starts an advert for the video bonus. At the top tier a note takes its place.
class VideoBonusOfferButtonView : public Component {
public:
    Link<Button> watchButton;
    Link<LocalizedText> watchButtonText;
    Link<Object> maximumDurationText;

    void ChangeState(VideoBonusOfferButtonState newState);

private:
    VideoBonusOfferButtonState state = VideoBonusOfferButtonState::None;
};

}  // namespace Tarnvale::Hollowmere::UI
