#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere::UI {

// What tutorials point at on the map.
class WorldUI : public ComponentSingleton<WorldUI, WhenMissing::Throw> {
public:
    Link<Object> castleButton;
};

}  // namespace Tarnvale::Hollowmere::UI
