/*
 * Checks that a pooled effect goes back to its pool only when the particles below it have died, so
 * that taking one never cuts a visible burst short.
 */
#include "game/core/singletons/ParticleRecycler.h"

#include "engine/animation/Particles.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using ParticleRecyclerTest = EngineTest;

TEST_F(ParticleRecyclerTest, ABurstIsReusedOnlyAfterItHasDied) {
    Templates::Register("Burst", [](Object& root) {
        root.Add<ParticleRecycler>();
        root.AddChild("stars").Add<Particles>(
            ParticleOptions{.pictures = {"Effects/star"}, .burst = 3, .playsWhenEnabled = true});
    });
    Object& first = ObjectPool::Take("Burst", Scene());
    // At 0.9 seconds the stars are still alive and the pool has to build another object. At 1.1
    // seconds the first is free again.
    RunSeconds(0.9);
    EXPECT_NE(&ObjectPool::Take("Burst", Scene()), &first);
    RunSeconds(0.2);
    EXPECT_EQ(&ObjectPool::Take("Burst", Scene()), &first);
    // Taken again, it plays a fresh burst and must still be active half a second later.
    RunSeconds(0.5);
    EXPECT_TRUE(first.IsActive());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
