#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere {
class OfflineCoinsManager;
}

namespace Tarnvale::Hollowmere::UI {

// The amount that waits, and how much of the longest paid absence it stands for.
class OfflineCoinsView : public Component {
public:
    Link<Text> elapsedTimeText;
    Link<Text> baseCollectionText;
    Link<Text> boostedCollectionText;
    Link<Text> multiplierText;
    Link<Text> maximumText;
    Link<Text> maximumBarText;
    Link<Image> progressBar;
    Link<Button> watchButton;
    Link<Button> closeButton;

    void Initialize(const OfflineCoinsManager& manager);
};

}  // namespace Tarnvale::Hollowmere::UI
