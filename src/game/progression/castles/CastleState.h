#pragma once

#include "engine/reactive/Subject.h"
#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The castles that the player has, and the one on the map.
struct CastleState : DataState<CastleState> {
    static constexpr char baseCastleID[] = "castle_001";

    std::vector<std::string> unlockedCastle{baseCastleID};
    Reactive<std::string> selectedCastle{baseCastleID};
    Subject<> onUnlocked;

    bool IsUnlocked(const std::string& id) const;
    void Unlock(const std::string& id);
    // Only one that is unlocked.
    void Select(const std::string& id);
    Stream<> OnUnlocked() const { return onUnlocked; }

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("unlockedCastle", unlockedCastle);
        f("selectedCastle", selectedCastle);
    }
};

class CastleStateTracker : public BaseStateTracker<CastleState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->selectedCastle); }
};

}  // namespace Tarnvale::Hollowmere
