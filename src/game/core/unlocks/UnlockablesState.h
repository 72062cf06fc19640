#pragma once

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The parts of the shop and the side features that have been introduced to the player.
struct UnlockablesState : DataState<UnlockablesState> {
    Reactive<bool> shopMonkeyWhisper;  // the video-bonus trader
    Reactive<bool> shopTimewarp;
    Reactive<bool> unlockCny;
    Reactive<bool> unlockWeeklyGems;

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("shopMonkeyWhisper", shopMonkeyWhisper);
        f("shopTimewarp", shopTimewarp);
        f("unlockCny", unlockCny);
        f("unlockWeeklyGems", unlockWeeklyGems);
    }
};

class UnlockablesStateTracker : public BaseStateTracker<UnlockablesState> {
    void SubscribeDataStream() override {
        SaveToJsonOn(state->shopMonkeyWhisper, state->shopTimewarp, state->unlockCny, state->unlockWeeklyGems);
    }
};

}  // namespace Tarnvale::Hollowmere
