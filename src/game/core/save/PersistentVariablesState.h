#pragma once

#include <vector>

#include "game/core/save/BaseStateTracker.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The shared variables and events that the tuning record lists as part of the save.
struct PersistentVariablesState : DataState<PersistentVariablesState> {
    std::vector<Ref<GameEventBase>> persistentVariables;

    void InitValues() override;
};

// Stores each asset as an entry of its own, and nothing under the record's key.
class PersistentVariablesStateTracker : public BaseStateTracker<PersistentVariablesState> {
public:
    void SaveAll() override;
    void Examine() override;

private:
    void LoadState() override;
    void SubscribeDataStream() override;
    void Save(const GameEventBase& asset) const;
};

}  // namespace Tarnvale::Hollowmere
