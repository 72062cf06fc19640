#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere::UI {

// The two ways to show a piece of the map: in its place, or above the blockers. Each object stands for its `layer`.
class WorldCamera : public ComponentSingleton<WorldCamera, WhenMissing::Throw> {
public:
    Link<Object> worldCamera;
    Link<Object> worldTutorialCamera;
};

}  // namespace Tarnvale::Hollowmere::UI
