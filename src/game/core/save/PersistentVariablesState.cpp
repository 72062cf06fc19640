#include "game/core/save/PersistentVariablesState.h"

#include "game/core/config/Configurations.h"
#include "game/core/save/Persistence.h"

namespace Tarnvale::Hollowmere {

void PersistentVariablesState::InitValues() {
    persistentVariables.clear();
    for (const std::string& name : Configurations::GameParameters().persistentVariables.variables) {
        persistentVariables.emplace_back(SharedAssets::Get<GameEventBase>(name));
    }
}

void PersistentVariablesStateTracker::SaveAll() {
    for (const Ref<GameEventBase>& asset : state->persistentVariables) Save(*asset);
}

void PersistentVariablesStateTracker::LoadState() {
    for (const Ref<GameEventBase>& asset : state->persistentVariables) {
        const std::string key = Key(asset->name);
        const std::string text = Persistence::Load(key);
        if (text.empty()) continue;
        if (const auto problem = ReadRecord(text, *asset)) Persistence::ReportDamage(key, *problem);
    }
}

void PersistentVariablesStateTracker::SubscribeDataStream() {
    for (const Ref<GameEventBase>& asset : state->persistentVariables) {
        asset->AddListener(UntilDisabled(), [this, asset] { Save(*asset); });
    }
}

void PersistentVariablesStateTracker::Save(const GameEventBase& asset) const {
    Persistence::Save(WriteRecord(asset), Key(asset.name));
}

}  // namespace Tarnvale::Hollowmere
