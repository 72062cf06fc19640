/*
 * Holds the player's three switches and saves the whole record whenever one of them changes.
 */
#pragma once

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The switches of the settings screen.
struct SettingState : DataState<SettingState> {
    Reactive<bool> musicOn{true};
    Reactive<bool> soundOn{true};
    Reactive<bool> powerSaving;

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("musicOn", musicOn);
        f("soundOn", soundOn);
        f("powerSaving", powerSaving);
    }
};

class SettingStateTracker : public BaseStateTracker<SettingState> {
    // A new switch has to be named here as well as in `Fields`; otherwise changing it alone writes
    // nothing.
    void SubscribeDataStream() override { SaveToJsonOn(state->musicOn, state->soundOn, state->powerSaving); }
};

}  // namespace Tarnvale::Hollowmere
