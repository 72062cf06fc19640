#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Tarnvale::Hollowmere {

// Takes the game from nothing to its main scene: asks for the time, then builds the composition root.
class StartUp : public Component {
public:
    std::string mainScene;

private:
    void OnStarted() override;
    Routine EnterGame();
};

}  // namespace Tarnvale::Hollowmere
