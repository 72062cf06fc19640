#include "game/core/conditions/TargetConstructor.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/conditions/CurrencyTarget.h"
#include "game/core/conditions/GameStartTarget.h"
#include "game/core/root/Blackboard.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"

namespace Tarnvale::Hollowmere::TargetConstructor {
namespace {

struct Maker {
    const TargetConfig& config;
    bool passFTUE;

    template <class Kind, class Entity>
    Target& Make(Entity&& entity) const {
        Object& object =
            World::Current().Scene().AddChild(fmt::format("Target {} {}", EnumName(config.type), config.typeId));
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
        case TargetType::None: Log::Error("TargetType {} is explicitly not defined.", EnumName(config.type)); break;
        default: Log::Error("TargetType {} is not defined.", static_cast<int>(config.type));
    }
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere::TargetConstructor
