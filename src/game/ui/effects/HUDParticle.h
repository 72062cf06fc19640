#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale {
class Particles;
}

namespace Tarnvale::Hollowmere::UI {

// The bursts of coins, gems and heirlooms that fly over the screen when a reward is collected.
class HUDParticle : public ComponentSingleton<HUDParticle, WhenMissing::Throw> {
public:
    // Names of templates.
    std::string coinParticle;
    std::string heirloomParticle;
    std::string gemParticle;

    Link<Object> parent;  // its middle is where a burst starts unless told otherwise

    // Where coins and gems fly to, while it is shown.
    Ref<Object> coinTarget;
    Ref<Object> gemTarget;

    // Positions are on the canvas.
    Particles& Spawn(const std::string& templateName, Vec2 position);
    void SpawnCoin(Vec2 position);
    void SpawnCoin();
    void SpawnGem();
    static void SpawnHeirloom(Vec2 position);
};

}  // namespace Tarnvale::Hollowmere::UI
