/*
 * Declares the view that throws up a mark for each ShowUpgradeText call, with the bounds of the
 * random start position and the shape of the flight.
 */
#pragma once

#include "engine/scene/Routine.h"
#include "game/economy/displays/DistrictUpgradeText.h"

namespace Tarnvale::Hollowmere::UI {

// Scatters upgrade marks round the middle of its object.
class DistrictItemUpgradeTextView : public Component {
public:
    std::string textTemplate;
    float minimumX = 0, maximumX = 0;
    float minimumY = 0, maximumY = 0;
    float addY = 0;
    // The rise takes half of this, so 2 means a rise of 1.
    float duration = 0;

    void ShowUpgradeText();

private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(UntilDestroyed(), Preload()); }
    Routine Preload();

    DistrictUpgradeTextPool pool;
};

}  // namespace Tarnvale::Hollowmere::UI
