#include "game/core/conditions/TargetConstructor.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/conditions/CurrencyTarget.h"
#include "game/core/conditions/GameStartTarget.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::TargetConstructor {
namespace {

struct Kind {
    Maker make;
    TypeIdCheck knows;
};

struct Kinds {
    std::map<TargetType, Kind> byType;
};

}  // namespace

void Register(TargetType type, Maker make, TypeIdCheck knows) {
    Slot<Kinds>().byType[type] = {std::move(make), std::move(knows)};
}

bool Knows(TargetType type, const std::string& typeId) {
    const auto& kinds = Slot<Kinds>().byType;
    const auto found = kinds.find(type);
    return found == kinds.end() || !found->second.knows || found->second.knows(typeId);
}

Object& NewObject(const TargetConfig& config) {
    return World::Current().Scene().AddChild(fmt::format("Target {} {}", EnumName(config.type), config.typeId));
}

Ref<Target> Create(const TargetConfig& config, bool passFTUE) {
    switch (config.type) {
        case TargetType::Currency: return Make<CurrencyTarget>(config, passFTUE, Blackboard::Inventory());
        case TargetType::StartGame: return Make<GameStartTarget>(config, passFTUE, Blackboard::Time());
        case TargetType::None: Log::Error("TargetType {} is explicitly not defined.", EnumName(config.type)); break;
        default: {
            const auto& kinds = Slot<Kinds>().byType;
            const auto found = kinds.find(config.type);
            if (found != kinds.end()) return found->second.make(config, passFTUE);
            Log::Error("TargetType {} is not defined.", static_cast<int>(config.type));
        }
    }
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere::TargetConstructor
