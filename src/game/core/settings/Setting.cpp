/*
 * Takes the settings record from the app state and ties vertical sync to the power-saving switch.
 * `Construct` must run before `Initialize`.
 */
#include "game/core/settings/Setting.h"

#include "engine/host/Host.h"
#include "game/root/AppState.h"

namespace Tarnvale::Hollowmere {

void Setting::Construct(AppState& appState) {
    this->appState = appState;
}

void Setting::Initialize() {
    state = appState->setting;
    powerSaving().Subscribe(UntilDestroyed(), [](bool isOn) { Host::Current().SetVerticalSyncCount(isOn ? 2 : 1); });
}

}  // namespace Tarnvale::Hollowmere
