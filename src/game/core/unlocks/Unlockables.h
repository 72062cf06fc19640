#pragma once

#include "game/core/root/AppState.h"
#include "game/core/unlocks/UnlockablesState.h"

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
