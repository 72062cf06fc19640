#pragma once

#include "engine/scene/Component.h"
#include "game/core/unlocks/FeatureUnlockList.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Reveals the game step by step: sets each flag of its list once one of that flag's conditions is met.
class FeatureUnlockManager : public Component {
public:
    void Construct();
    // At each start of the main scene.
    void Initialize();
    void OnMissionComplete(BoolVariable& feature) { feature.Set(true); }

private:
    void Watch(const FeatureUnlockConfig& config, BoolVariable& feature);

    FeatureUnlockList unlockList;
};

}  // namespace Tarnvale::Hollowmere
