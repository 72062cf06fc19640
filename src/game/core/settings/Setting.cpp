#include "game/core/settings/Setting.h"

#include "game/core/root/AppState.h"

namespace Tarnvale::Hollowmere {

void Setting::Construct(AppState& appState) {
    this->appState = appState;
}

void Setting::Initialize() {
    state = appState->setting;
}

}  // namespace Tarnvale::Hollowmere
