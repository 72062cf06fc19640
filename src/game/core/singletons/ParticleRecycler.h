#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale {
class Particles;
}

namespace Tarnvale::Hollowmere {

// Hands its object back to the pool once its particles have died.
class ParticleRecycler : public Component {
public:
    // When not set, the first effect on or below this object.
    Ref<Particles> particle;

private:
    void OnCreated() override;
    void OnUpdate() override;
};

}  // namespace Tarnvale::Hollowmere
