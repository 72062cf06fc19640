#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// Starts the game afresh without leaving the process.
class ApplicationUtility : public ComponentSingleton<ApplicationUtility> {
public:
    // At the end of this frame. The new composition root reads the save file from storage again.
    void RelaunchGame();

private:
    void OnStarted() override { World::Current().KeepAcrossScenes(GetObject()); }
};

}  // namespace Tarnvale::Hollowmere
