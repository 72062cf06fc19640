#pragma once

#include "game/features/feedback/FeedbackToastView.h"
#include "game/hud/MultiplierView.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// What floats at the edges of the map.
class SidesUIView : public Component {
public:
    Link<MultiplierView> multiplierView;
    Link<BoolVariable> unlockMultiplier;

    void Initialize();
};

// Answers the buttons at the edges of the map.
class SidesUIMenu : public Component {
public:
    Link<SidesUIView> sidesUIView;
    Link<FeedbackToastView> feedbackToastView;
    Link<BoolVariable> unlockFeedbackToast;

    void Initialize();
};

}  // namespace Tarnvale::Hollowmere::UI
