#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "game/core/settings/BuyMultiplier.h"

namespace Tarnvale::Hollowmere {

class PlayerLevel;

// What the districts and the screens need to know about the player.
class PlayerData : public Component {
public:
    // Not saved: every start begins with `Single`.
    Reactive<BuyMultiplier> multiplier;
    Link<PlayerLevel> level;  // the root constructs and starts it with the rest

    void Initialize();

    // To the next buy amount, and from the last to the first.
    void ChangeOrderMultiplier();
};

}  // namespace Tarnvale::Hollowmere
