/*
 * Checks particle effects by the quads that they draw: how many particles there are at a given
 * time, and where. Long single frames stand in for many short ones, so the tests also show that
 * the outcome does not hang on the frame rate.
 */
#include "engine/animation/Particles.h"

#include "support/DrawnQuads.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using ParticlesTest = EngineTest;

// The middle of each particle, for an effect that fills the canvas.
std::vector<Vec2> Places(Particles& effect) {
    DrawList list;
    effect.Draw(list, {.size = CanvasSize});
    std::vector<Vec2> places;
    for (const auto& quad : DrawnQuads::All(list)) {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle even of a turned
        // quad.
        places.push_back((quad.corners[0].position + quad.corners[2].position) * 0.5f);
    }
    return places;
}

TEST_F(ParticlesTest, AStoppedStreamDiesOutAndKeepsItsParentAliveUntilThen) {
    Object& object = Scene().AddChild("effect");
    auto& burst = object.Add<Particles>(ParticleOptions{.pictures = {"Effects/square"}, .burst = 5, .lifetime = 0.5f});
    auto& stream = object.AddChild("trail").Add<Particles>(
        ParticleOptions{.pictures = {"Effects/square"}, .rate = 10, .loops = true});
    EXPECT_FALSE(burst.IsAlive());

    burst.Play();
    EXPECT_EQ(Places(burst).size(), 5u);
    // At 10 particles a second and a life of 1 second, 10 are alive. The odd 0.05 keeps the count
    // away from the moment of a birth.
    engine->RunFrame(100.05);
    EXPECT_EQ(Places(burst).size(), 0u);
    EXPECT_EQ(Places(stream).size(), 10u);

    // Stopping the parent also stops the stream below it. Half a second later the younger 5 of its
    // 10 particles are left, and they keep the parent alive.
    burst.Stop();
    RunSeconds(0.5);
    EXPECT_EQ(Places(stream).size(), 5u);
    EXPECT_TRUE(burst.IsAlive());
    RunSeconds(0.6);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(ParticlesTest, ParticlesScatterTheSameHoweverOftenTheyAreDrawnAndThenReachTheirTarget) {
    auto& effect = Scene().AddChild("effect").Add<Particles>(
        ParticleOptions{.pictures = {"Effects/square"}, .burst = 8, .speed = {200, 400}, .gravity = 100});
    effect.target = Scene().AddChild("purse").Place({100, 100, 40, 40});
    effect.Play();
    engine->RunFrame(0.25);
    const auto scattered = Places(effect);
    EXPECT_NE(scattered.at(0), scattered.at(1));
    // Drawing must not draw new random numbers or move anything.
    EXPECT_EQ(Places(effect), scattered);

    // This makes 0.995 seconds, just before the particles die. The purse spans 100 to 140 both
    // ways, so its middle is (120, 120).
    engine->RunFrame(0.745);
    ASSERT_EQ(Places(effect).size(), 8u);
    for (const Vec2 place : Places(effect)) EXPECT_LT((place - Vec2{120, 120}).Length(), 30);
}

}  // namespace
}  // namespace Tarnvale
