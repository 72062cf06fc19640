/*
 * Takes particle bursts from a pool, places them under `parent` and starts them; coins and gems
 * also get a target if it is live.
 */
#include "game/ui/effects/HUDParticle.h"

#include "engine/animation/Particles.h"
#include "engine/scene/ObjectPool.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

Ref<Object> IfShown(const Ref<Object>& target) {
    return target && target->IsLive() ? target : nullptr;
}

}  // namespace

Particles& HUDParticle::Spawn(const std::string& templateName, Vec2 position) {
    Object& burst = ObjectPool::Take(templateName, *parent);
    // The position comes in canvas space, so it is taken back through the parent's transform to
    // place the burst inside it.
    burst.Place(Anchor::TopLeft, parent->ToCanvas().Inverse()(position), {});
    auto& particles = burst.Get<Particles>();
    particles.Play();
    // Returned so that the caller can set a target on the burst already playing.
    return particles;
}

void HUDParticle::SpawnCoin(Vec2 position) {
    Spawn(coinParticle, position).target = IfShown(coinTarget);
}

void HUDParticle::SpawnCoin() {
    SpawnCoin(parent->CanvasRect().Center());
}

void HUDParticle::SpawnGem() {
    Spawn(gemParticle, parent->CanvasRect().Center()).target = IfShown(gemTarget);
}

void HUDParticle::SpawnHeirloom(Vec2 position) {
    Instance().Spawn(Instance().heirloomParticle, position);
}

}  // namespace Tarnvale::Hollowmere::UI
