/*
 * Stacks the lifts of an object without a list: each keeps in `below` the layer that it replaced,
 * and `order` ranks them. The newest writes to the object, and any other to the `below` of the
 * next newer one. With layers 5 and then 9 over 0, taking away the 5 hands its 0 to the 9.
 */
#include "engine/ui/Lift.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace Tarnvale {
namespace {

struct LiftCount {
    long long applied = 0;
};

}  // namespace

void Lift::SetLayer(int newLayer) {
    layer = newLayer;
    // Not applied yet: `OnEnabled` will use the stored layer.
    if (order == 0) return;
    if (Lift* above = Above()) {
        above->below = layer;
    } else {
        GetObject().layer = layer;
    }
}

void Lift::OnEnabled() {
    Object& object = GetObject();
    below = object.layer;
    // Counted up before use, so that 0 stays free to mean not applied.
    order = ++Slot<LiftCount>().applied;
    object.layer = layer;
}

void Lift::OnDisabled() {
    if (Lift* above = Above()) {
        above->below = below;
    } else {
        GetObject().layer = below;
    }
    // Must come after the search, which compares with this order.
    order = 0;
}

Lift* Lift::Above() const {
    Lift* next = nullptr;
    for (const auto& component : GetObject().Components()) {
        auto* other = dynamic_cast<Lift*>(component.get());
        // Lifts that are not applied have order 0 and drop out here too.
        if (!other || other == this || other->order < order) continue;
        if (!next || other->order < next->order) next = other;
    }
    return next;
}

}  // namespace Tarnvale
