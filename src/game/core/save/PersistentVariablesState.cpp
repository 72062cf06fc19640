/*
 * Keeps a configured list of shared assets in the save, each under its own key. The list is filled
 * by name from the game parameters; loading reads every entry into its asset, and a listener on
 * each asset writes its entry anew. The assets outlive the list, so examining a copy has to put
 * their contents back.
 */
#include "game/core/save/PersistentVariablesState.h"

#include "game/core/save/Persistence.h"
#include "game/root/Configurations.h"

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

void PersistentVariablesStateTracker::Examine() {
    // The assets are shared, so they take back what they held.
    std::vector<std::string> held;
    for (const Ref<GameEventBase>& asset : state->persistentVariables) held.push_back(WriteRecord(*asset));
    LoadState();
    // `held` follows the order of the list, so one index pairs a text with its asset.
    for (std::size_t index = 0; index < held.size(); ++index) {
        (void)ReadRecord(held[index], *state->persistentVariables[index]);
    }
}

void PersistentVariablesStateTracker::LoadState() {
    for (const Ref<GameEventBase>& asset : state->persistentVariables) {
        ReadEntry(Key(asset->name), [&asset](std::string_view text) { return ReadRecord(text, *asset); });
    }
}

void PersistentVariablesStateTracker::SubscribeDataStream() {
    for (const Ref<GameEventBase>& asset : state->persistentVariables) {
        // The `Ref` is captured by copy, so the listener does not hang on an element that
        // `InitValues` clears.
        asset->AddListener(UntilDisabled(), [this, asset] { Save(*asset); });
    }
}

void PersistentVariablesStateTracker::Save(const GameEventBase& asset) const {
    Persistence::Save(WriteRecord(asset), Key(asset.name));
}

}  // namespace Tarnvale::Hollowmere
