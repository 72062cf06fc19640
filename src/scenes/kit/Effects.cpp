/*
 * Makes particle components and the option sets that shape them. A look is a plain value that
 * plays nothing by itself: a caller takes one, changes fields if it likes, and hands it to
 * `Effect`, which puts it on a new child object. `CoinBurst` only names the picture for `Toss`,
 * while the other looks stand alone.
 */
#include "scenes/kit/Effects.h"

#include "scenes/kit/Theme.h"

namespace Tarnvale::Hollowmere::Kit {

Particles& Effect(Object& parent, std::string name, ParticleOptions look, Box box) {
    return Group(parent, std::move(name), box).Add<Particles>(std::move(look));
}

// Gravity turns the toss round within its life: flung straight up at 860, the top speed, a piece
// peaks after 860 / 1900, about 0.45 seconds, and the shortest life is 0.7.
ParticleOptions Toss(std::string picture, int count) {
    return {.pictures = {std::move(picture)},
            .burst = count,
            .lifetime = {0.7f, 0.95f},
            .area = {40, 20},
            .speed = {520, 860},
            .spread = 80,
            .gravity = 1900,
            .rotation = {-30, 30},
            .spin = {-240, 240},
            .size = {48, 66},
            .scaleOverLife = {0.5f, 1, 1, 1, 0.8f}};
}

ParticleOptions CoinBurst(int count) {
    return Toss("Icons/coin", count);
}

// The drag brakes the fast start, and the last scale of 0 lets a spark shrink away instead of
// vanishing at full size.
ParticleOptions Sparkle() {
    return {.pictures = {"Effects/sparkle", "Effects/star"},
            .colors = {Colors::White, Gold, PaleGold},
            .burst = 14,
            .lifetime = {0.5f, 0.8f},
            .speed = {400, 900},
            .drag = 4,
            .spin = {-180, 180},
            .size = {36, 64},
            .scaleOverLife = {0.3f, 1, 0.8f, 0}};
}

// At 5 births a second and a mean life of 0.9 seconds, 4 or 5 sparks are alive at once whatever
// the area, so a larger one looks sparser.
ParticleOptions Twinkle(Vec2 area) {
    return {.pictures = {"Effects/sparkle"},
            .colors = {Colors::White, PaleGold},
            .rate = 5,
            .loops = true,
            .playsWhenEnabled = true,
            .lifetime = {0.7f, 1.1f},
            .area = area,
            .spin = {-60, 60},
            .size = {32, 56},
            .scaleOverLife = {0, 1, 0}};
}

ParticleOptions Dust(float width) {
    return {.pictures = {"Effects/dust"},
            .colors = {Parchment, Sand},
            .burst = 16,
            .lifetime = {0.7f, 1.1f},
            .area = {width, 40},
            .speed = {160, 460},
            .spread = 150,
            .drag = 2.5f,
            .rotation = {-25, 25},
            .size = {110, 190},
            .scaleOverLife = {0.4f, 1, 1.2f}};
}

ParticleOptions Confetti() {
    return {.pictures = {"Effects/confetti", "Effects/square"},
            .colors = {Gold, Pink, Violet, Leaf, Color::Hex(0x5c93e6), Color::Hex(0xe2513f)},
            .burst = 70,
            .lifetime = {1.4f, 2.2f},
            .area = {160, 40},
            .speed = {700, 1900},
            .spread = 130,
            .drag = 2.6f,
            .gravity = 800,
            .rotation = {0, 360},
            .spin = {-420, 420},
            .size = {20, 34}};
}

}  // namespace Tarnvale::Hollowmere::Kit
