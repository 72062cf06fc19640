#pragma once

#include "engine/animation/Particles.h"
#include "scenes/kit/Box.h"

// Particle effects. Start from one of the looks, and change what differs:
//
//     view.dust = Kit::Effect(building, "dust", Kit::Dust(), Kit::At(Anchor::Bottom, {}, {}));
namespace Tarnvale::Hollowmere::Kit {

// Its particles are born round the middle of the box. It waits for `Play`, unless it `playsWhenEnabled`.
Particles& Effect(Object& parent, std::string name, ParticleOptions look, Box box = {});

// A handful of things tossed up that tumble down again.
ParticleOptions Toss(std::string picture, int count);
ParticleOptions CoinBurst(int count = 8);

// One flash of sparks in all directions.
ParticleOptions Sparkle();
// Sparks that come and go all over an area, for as long as it is shown.
ParticleOptions Twinkle(Vec2 area);

// Clouds that rise from a strip of ground.
ParticleOptions Dust(float width = 400);

ParticleOptions Confetti();

}  // namespace Tarnvale::Hollowmere::Kit
