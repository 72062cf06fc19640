#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// The offering as the economy sees it: the heirlooms it leaves, what upgrades add to their profit, and each rebuild.
// The progression's `Rebuild` is the one there is: it resets the economy, so the economy reaches it through this rather
// than include it.
class Heirlooms : public Component {
public:
    // Carries `isWithReset`.
    virtual Stream<bool> OnRebuild() const = 0;
    // The unspent heirlooms, of which every one raises all profit.
    virtual Reactive<double>& freeHeirloom() const = 0;
    // What upgrades add to the profit of one heirloom.
    virtual void AddBonusModifier(float value) = 0;
};

}  // namespace Tarnvale::Hollowmere
