/*
 * Turns a condition's config into a live component. Create picks the kind by the config's type and
 * fetches the entity to follow from the Blackboard; Maker then puts the component on a new scene
 * object and starts it. The Blackboard's managers must therefore be in place before a condition is
 * made.
 */
#include "game/core/conditions/TargetConstructor.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/conditions/CurrencyTarget.h"
#include "game/core/conditions/GameStartTarget.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictTargets.h"
#include "game/economy/milestones/DistrictMilestoneTarget.h"
#include "game/economy/upgrades/UpgradeBuyTotalTarget.h"
#include "game/progression/chapters/ChapterTarget.h"
#include "game/progression/rebuild/RebuildableConditionTarget.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTargets.h"

namespace Tarnvale::Hollowmere::TargetConstructor {
namespace {

// Holds what the cases share, so that each names just a kind and an entity. `config` is a
// reference, so a Maker must not outlive the call to Create.
struct Maker {
    const TargetConfig& config;
    bool passFTUE;

    // The case names Kind, while Entity is deduced. Kind needs a Construct that takes the entity
    // and the flag and returns a Target&, as EntityTarget has.
    template <class Kind, class Entity>
    Target& Make(Entity&& entity) const {
        // Named after the row: type Chapter with typeId "2" gives "Target Chapter 2".
        Object& object =
            World::Current().Scene().AddChild(fmt::format("Target {} {}", EnumName(config.type), config.typeId));
        // Construct goes before Initialize, which calls TrackProgress at once; the other way
        // round, tracking would start without its entity.
        Target& target = object.Add<Kind>().Construct(entity, passFTUE);
        target.Initialize(config);
        return target;
    }
};

}  // namespace

Ref<Target> Create(const TargetConfig& config, bool passFTUE) {
    const Maker maker{config, passFTUE};
    switch (config.type) {
        case TargetType::Currency: return maker.Make<CurrencyTarget>(Blackboard::Inventory());
        case TargetType::StartGame: return maker.Make<GameStartTarget>(Blackboard::Time());
        case TargetType::DistrictBuy:
            // Follows a single district, looked up once, here; the other district cases are handed
            // a manager.
            return maker.Make<BuyDistrictTarget>(Blackboard::DistrictManager().GetDistrictById(config.typeId));
        case TargetType::DistrictCanBuy: return maker.Make<DistrictCanBuyTarget>(Blackboard::DistrictManager());
        case TargetType::DistrictLevel: return maker.Make<DistrictLevelTarget>(Blackboard::DistrictManager());
        case TargetType::DistrictClaim: return maker.Make<DistrictClaimTarget>(Blackboard::DistrictManager());
        case TargetType::DistrictBuyTotal: return maker.Make<DistrictBuyTotalTarget>(Blackboard::DistrictManager());
        case TargetType::HasMayor: return maker.Make<HasMayorTarget>(Blackboard::DistrictManager());
        case TargetType::DistrictMilestone: return maker.Make<DistrictMilestoneTarget>(Blackboard::MilestoneManager());
        case TargetType::UpgradeBuyTotal: return maker.Make<UpgradeBuyTotalTarget>(Blackboard::UpgradeManager());
        case TargetType::RebuildableCondition: return maker.Make<RebuildableConditionTarget>(Blackboard::Rebuild());
        case TargetType::BeginTutorial: return maker.Make<TutorialBeginTarget>(Blackboard::TutorialManager());
        case TargetType::EndTutorial: return maker.Make<TutorialEndTarget>(Blackboard::TutorialManager());
        // `level` is dereferenced, so it must be set by the time a Chapter condition is made.
        case TargetType::Chapter: return maker.Make<ChapterTarget>(*Blackboard::Player().level);
        // A TargetConfig starts as None, so one whose type was not filled in ends here.
        case TargetType::None: Log::Error("TargetType {} is explicitly not defined.", EnumName(config.type)); break;
        default: Log::Error("TargetType {} is not defined.", static_cast<int>(config.type));
    }
    // Both error cases arrive here, so the caller has to test the handle before using it.
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere::TargetConstructor
