#pragma once

#include "engine/scene/Component.h"
#include "game/core/unlocks/FeatureUnlockList.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Reveals the game step by step: sets each flag of its list once one of that flag's conditions is met.
class FeatureUnlockManager : public Component {
public:
    FeatureUnlockList unlockList;

    // At each start of the main scene.
    void Initialize();
    void OnMissionComplete(BoolVariable& feature) { feature.Set(true); }

private:
    void Watch(const FeatureUnlockConfig& config, BoolVariable& feature);
};

}  // namespace Tarnvale::Hollowmere
