#pragma once

#include "game/core/settings/SettingState.h"

namespace Tarnvale::Hollowmere {

class AppState;

// The player's saved settings. From its start on, the frame rate follows the power-saving switch.
class Setting : public Component {
public:
    void Construct(AppState& appState);
    void Initialize();

    Reactive<bool>& musicOn() const { return state->musicOn; }
    Reactive<bool>& soundOn() const { return state->soundOn; }
    Reactive<bool>& powerSaving() const { return state->powerSaving; }

private:
    Ref<AppState> appState;
    Ref<SettingState> state;
};

}  // namespace Tarnvale::Hollowmere
