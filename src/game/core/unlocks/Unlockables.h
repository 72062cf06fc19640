#pragma once

#include "game/core/unlocks/UnlockablesState.h"
#include "game/root/AppState.h"

namespace Tarnvale::Hollowmere {

// Hands out the saved unlock flags of the shop and the side features.
class Unlockables : public Component {
public:
    Ref<UnlockablesState> state;

    void Construct(AppState& appState) { this->appState = appState; }
    void Initialize() { state = appState->unlockables; }

private:
    Ref<AppState> appState;
};

}  // namespace Tarnvale::Hollowmere
