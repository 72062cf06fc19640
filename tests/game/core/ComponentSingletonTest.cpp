/*
 * Checks that the first component of a singleton type stays its instance, that a later one removes
 * itself, and that a missing one is created or refused as its type says.
 */
#include "game/core/singletons/ComponentSingleton.h"

#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

struct Herald : ComponentSingleton<Herald> {
    // Records that the registration steps ran, which they must not for a duplicate.
    void RegisterInstance() override { registered = true; }
    bool registered = false;
};

struct Treasury : ComponentSingleton<Treasury, WhenMissing::Throw> {};

using ComponentSingletonTest = EngineTest;

TEST_F(ComponentSingletonTest, ADuplicateDestroysItselfWithoutRunningItsSteps) {
    auto& first = Scene().AddChild("first").Add<Herald>();
    // A Ref turns false once its component is destroyed, which happens here with the next frame.
    const Ref<Herald> second = Scene().AddChild("second").Add<Herald>();
    EXPECT_FALSE(second->registered);
    EXPECT_FALSE(second->IsRunning());
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Herald::Instance(), &first);
}

TEST_F(ComponentSingletonTest, OnlyInstanceCreatesAndOnlyWhereAllowed) {
    EXPECT_EQ(Herald::Find(), nullptr);
    Object& object = Herald::Instance().GetObject();
    EXPECT_EQ(object.name, "Herald (Singleton)");
    EXPECT_EQ(object.Parent(), &World::Current().Root());

    object.Destroy();
    RunFrames();
    // Find() only looks, so the destroyed one is not replaced.
    EXPECT_EQ(Herald::Find(), nullptr);
    EXPECT_THROW(Treasury::Instance(), std::logic_error);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
