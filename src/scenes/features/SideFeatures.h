#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

// The managers of the side features, under the composition root, each beside its record's tracker: a relaunch
// destroys them with the root, so none outlives the save that it was loaded from.
void BuildSideFeatureManagers(Object& root);

namespace UI {

// The side buttons, each in a column of the map (see scenes/main/Hud.h).
void AddNewPlayerRewardButton(Object& column);

}  // namespace UI
}  // namespace Tarnvale::Hollowmere
