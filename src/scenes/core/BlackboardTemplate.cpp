#include "scenes/core/BlackboardTemplate.h"

#include "game/core/events/GameEventContainer.h"
#include "game/core/root/Blackboard.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/settings/Setting.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/journey/PlayerJourney.h"

namespace Tarnvale::Hollowmere {
namespace {

// On a child of its own, named after its class.
template <class Manager>
Manager& AddManager(Object& parent) {
    return parent.AddChild(TypeName<Manager>()).template Add<Manager>();
}

GameEventContainer& BuildGameEventContainer(Object& parent) {
    auto& container = AddManager<GameEventContainer>(parent);
    container.unlockAdsToast = SharedAssets::Flag("unlockAdsToast");
    container.unlockFeedbackToast = SharedAssets::Flag("unlockFeedbackToast");
    container.unlockUpgradeHeirloom = SharedAssets::Flag("unlockUpgradeHeirloom");
    container.unlockUpgradeRenovation = SharedAssets::Flag("unlockUpgradeRenovation");
    container.unlockMultiplier = SharedAssets::Flag("unlockMultiplier");
    container.unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
    container.unlockMenuRebuild = SharedAssets::Flag("unlockMenuRebuild");
    container.unlockPlayerLevel = SharedAssets::Flag("unlockPlayerLevel");
    container.showPaperPlane = SharedAssets::Event("showPaperPlane");
    container.showPaperPlaneAds = SharedAssets::Event("showPaperPlaneAds");
    return container;
}

}  // namespace

Blackboard& BuildBlackboard(Object& object) {
    auto& board = object.Add<Blackboard>();
    board.timeManager = AddManager<TimeManager>(object);
    board.inventory = AddManager<Inventory>(object);
    board.playerJourney = AddManager<PlayerJourney>(object);
    board.playerData = AddManager<PlayerData>(object);
    board.setting = AddManager<Setting>(object);
    board.gameEventContainer = BuildGameEventContainer(object);
    return board;
}

}  // namespace Tarnvale::Hollowmere
