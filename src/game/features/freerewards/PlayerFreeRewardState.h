/*
 * Holds two claim times as text, both starting at SavedTime::Never, and has its tracker save them
 * to JSON when either changes.
 */
#pragma once

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"

namespace Tarnvale::Hollowmere {

// When the free gems and the free time warp were last claimed.
struct PlayerFreeRewardState : DataState<PlayerFreeRewardState> {
    Reactive<std::string> freeGemsLastClaim{SavedTime::Never};
    Reactive<std::string> freeTimeWarpLastClaim{SavedTime::Never};

    void InitValues() override {
        freeGemsLastClaim.Set(SavedTime::Never);
        freeTimeWarpLastClaim.Set(SavedTime::Never);
    }

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("freeGemsLastClaim", freeGemsLastClaim);
        f("freeTimeWarpLastClaim", freeTimeWarpLastClaim);
    }

    // One unreadable time makes the whole state unsound, since PlayerLogin derives a cooldown from
    // each.
    bool IsSound() const override {
        return SavedTime::IsReadable(freeGemsLastClaim.Value()) && SavedTime::IsReadable(freeTimeWarpLastClaim.Value());
    }
};

class PlayerFreeRewardStateTracker : public BaseStateTracker<PlayerFreeRewardState> {
    // A new field has to be listed here as well as in Fields, or a change to it alone would not
    // start a save.
    void SubscribeDataStream() override { SaveToJsonOn(state->freeGemsLastClaim, state->freeTimeWarpLastClaim); }
};

}  // namespace Tarnvale::Hollowmere
