/*
 * Turns each unlock row whose flag is still off into a live target, and sets the flag when the
 * target completes.
 */
#include "game/core/unlocks/FeatureUnlockManager.h"

#include "engine/scene/Object.h"
#include "game/core/conditions/TargetConstructor.h"
#include "game/progression/missions/MissionManager.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void FeatureUnlockManager::Construct(MissionManager& missionManager) {
    this->missionManager = missionManager;
    unlockList = Configurations::Instance().featureUnlocks;
}

void FeatureUnlockManager::Initialize() {
    for (const FeatureUnlockConfig& config : unlockList.configs) {
        BoolVariable& feature = SharedAssets::Flag(config.feature);
        // A flag that is already on needs no target. Several rows may name one flag; each gets its
        // own target.
        if (!feature.Value()) Watch(config, feature);
    }
}

void FeatureUnlockManager::Watch(const FeatureUnlockConfig& config, BoolVariable& feature) {
    const Ref<Target> target = TargetConstructor::Create(config.target, config.passFTUE);
    // Without a target the flag stays as it is.
    if (!target) return;
    target->GetObject().SetParent(GetObject());
    // The subscription ends with the target. It holds the flag by reference, so the flag must
    // outlive it.
    target->isCompleted.Subscribe(target->UntilDestroyed(), [this, &feature](bool isCompleted) {
        if (isCompleted) OnMissionComplete(feature);
    });
}

}  // namespace Tarnvale::Hollowmere
