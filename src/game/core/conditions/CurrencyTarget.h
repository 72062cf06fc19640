#pragma once

#include "game/core/conditions/Target.h"

namespace Tarnvale::Hollowmere {

class Inventory;

// Met once the balance that `typeId` names has reached the target.
class CurrencyTarget : public EntityTarget<Inventory> {
    void TrackProgress() override;
};

}  // namespace Tarnvale::Hollowmere
