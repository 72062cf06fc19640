/*
 * Checks the effect each frame and returns the object to its pool when the effect is no longer
 * alive.
 */
#include "game/core/singletons/ParticleRecycler.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"

namespace Tarnvale::Hollowmere {

void ParticleRecycler::OnCreated() {
    if (!particle) particle = GetObject().FindBelow<Particles>();
}

void ParticleRecycler::OnUpdate() {
    if (!particle->IsAlive()) ObjectPool::HandBack(GetObject());
}

}  // namespace Tarnvale::Hollowmere
