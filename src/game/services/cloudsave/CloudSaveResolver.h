#pragma once

#include <functional>
#include <string>

#include "game/services/dispatch/ServiceCallback.h"

// Chooses between the save on this device and its cloud copy, by their counters alone.
namespace Tarnvale::Hollowmere::CloudSaveResolver {

// Answers whether the cloud copy is newer. Then the restore notice is open and the caller stops: dismissing it replaces
// the save and relaunches the game. Should the save not be replaced, the player is told and `onFailed` runs.
bool Resolve(const std::string& cloudFile, Corvantis::Common::ServiceCallback<> onFailed = {});

// How the game starts again once the save is replaced: the root gives it, since a relaunch builds the root anew.
void SetRelaunch(std::function<void()> relaunch);

}  // namespace Tarnvale::Hollowmere::CloudSaveResolver
