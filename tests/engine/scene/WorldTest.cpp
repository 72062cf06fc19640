/*
 * Checks the order in which components get their hooks, from template to destruction, and how
 * scenes, links, layout and the pool behave. Probe writes the hooks it receives into a list owned
 * by the fixture, and Take hands that list over and empties it. Templates::Create runs the created
 * and enabled hooks at once, whereas the started hooks and the removal of destroyed objects wait
 * for a frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/LinkNames.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Calls& calls) : calls(calls) {}

private:
    void Note(const char* call) { calls.push_back(GetObject().name + " " + call); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

    Calls& calls;
};

struct WorldTest : EngineTest {
    Calls Take() { return std::exchange(calls, {}); }
    Calls calls;
};

TEST_F(WorldTest, ATemplateIsWholeBeforeAnyHookRuns) {
    Templates::Register("a", [&](Object& root) {
        root.Add<Probe>(calls);
        root.AddChild("b").Add<Probe>(calls);
        // Switched off after its Probe is added, so a hook run during the build would betray
        // itself as "hidden created".
        root.AddChild("hidden").Add<Probe>(calls).SetActive(false);
    });
    const Ref<Object> root = Templates::Create("a", Scene());
    EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a started", "b started"));

    root->Destroy();
    // Destroy only marks the object. The Ref turns false when the frame has removed it, and using
    // it after that throws.
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Destroy(), std::logic_error);
}

TEST_F(WorldTest, AComponentDestroyedAloneIsPassedOverAtOnceAndGoneAtTheEndOfTheFrame) {
    Object& object = Scene().AddChild("a");
    Probe& first = object.Add<Probe>(calls);
    Probe& second = object.Add<Probe>(calls);
    RunFrames();
    Take();

    const Ref<Probe> doomed = first;
    first.Destroy();
    EXPECT_EQ(object.Find<Probe>(), &second);
    EXPECT_THAT(object.FindAllBelow<Probe>(), ElementsAre(&second));
    EXPECT_TRUE(doomed);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a disabled", "a destroyed"));
    EXPECT_FALSE(doomed);
    EXPECT_EQ(object.Components().size(), 1u);

    // Both calls reach the same component, which must still hear disabled and destroyed just once.
    second.Destroy();
    object.Destroy();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a disabled", "a destroyed"));
}

TEST_F(WorldTest, AnObjectMovedKeepingItsPlaceStaysWhereItWasOnTheCanvasAndCanStandOnItsHead) {
    Object& from = Scene().AddChild("from").Place({100, 200, 300, 300});
    Object& to = Scene().AddChild("to").Place({600, 900, 200, 200});
    to.scale = {2, 2};
    Object& moved = from.AddChild("moved").Place({50, 60, 40, 20});
    const Rect before = moved.CanvasRect();
    // The position has to be converted through the doubled scale of the new parent, so a small
    // rounding error is allowed for.
    moved.SetParentKeepingPlace(to);
    EXPECT_EQ(moved.Parent(), &to);
    const Vec2 centre = moved.CanvasRect().Center();
    EXPECT_NEAR(centre.x, before.Center().x, 0.01);
    EXPECT_NEAR(centre.y, before.Center().y, 0.01);

    moved.tilt = 180;
    const Rect flipped = moved.CanvasRect();
    EXPECT_NEAR(flipped.Center().y, centre.y, 0.01);
    // Canvas y grows downwards, so a larger y is lower. Half a turn leaves the centre where it was
    // and brings the object's own origin below it.
    const Vec2 topLeft = moved.ToCanvas()({0, 0});
    EXPECT_GT(topLeft.y, centre.y) << "its top is now below its middle";
}

TEST_F(WorldTest, LoadingASceneUnloadsTheOldOneFirstAndSparesKeptObjects) {
    for (const char* name : {"one", "two"}) Templates::Register(name, [&](Object& root) { root.Add<Probe>(calls); });
    World& world = World::Current();
    world.LoadScene("one");
    RunFrames(2);
    const Ref<Object> kept = Scene().AddChild("kept");
    world.KeepAcrossScenes(*kept);
    Take();

    world.PreloadScene("two");
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre());
    // The callback runs when the old scene is gone and before the new one gets its first hook.
    // Preloading above called none, and the started hook of two is not due yet in this frame.
    world.LoadScene("two", [&] { calls.push_back("between"); });
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("one disabled", "one destroyed", "between", "two created", "two enabled"));
    EXPECT_EQ(Scene().name, "two");
    EXPECT_TRUE(kept);
}

TEST_F(WorldTest, QuittingLosesFocusFirstAndACrashCallsNothing) {
    Scene().AddChild("a").Add<Probe>(calls);
    engine->AddStep(Phase::Storage, Forever(), [&] { calls.push_back("stored"); });
    Take();
    engine->Quit();
    ReplaceEngine();
    // The storage step runs after the blur and again after the quit hooks, so data saved by either
    // can still be stored. ReplaceEngine then adds no disabled or destroyed calls.
    EXPECT_THAT(Take(), ElementsAre("a blur", "stored", "a quit", "stored"));
}

struct Failing : Component {
    void OnStarted() override { missing->Destroy(); }
    Link<Object> missing;
};

TEST_F(WorldTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Templates::Register("a", [&](Object& root) {
        root.Add<Failing>();
        root.Add<Probe>(calls);
    });
    Templates::Create("a", Scene());
    // The unset link is reported by Create itself, before any frame has run.
    EXPECT_TRUE(TestLog::TakeError("Link number 1 of Failing is not set"));

    // Names that a program gathered from its headers, of which a table that counts other links says nothing.
    const LinkNames::Table names{{"Failing", {"missing"}}}, outdated{{"Failing", {"missing", "gone"}}};
    LinkNames::Use(names);
    Templates::Create("a", Scene().AddChild("named"));
    EXPECT_TRUE(TestLog::TakeError("The link missing of Failing is not set on /named"));
    LinkNames::Use(outdated);
    Templates::Create("a", Scene().AddChild("outdated"));
    EXPECT_TRUE(TestLog::TakeError("Link number 1 of Failing is not set on /outdated"));
    // Failing throws in OnStarted because its link is empty. The Probe added after it on the same
    // object must still be started.
    RunFrames();
    EXPECT_TRUE(TestLog::TakeError("(in Failing)"));
    EXPECT_EQ(calls.back(), "a started");
}

TEST_F(WorldTest, PlacesFromCornersWhateverThePivot) {
    Object& panel = Scene().AddChild("panel").Fill({40, 100, 0, 20});
    // The offset runs from the panel's bottom right corner (1080, 1900) to the badge's, giving
    // (1070, 1890) and a top left of (970, 1840). The pivot matters only for scaling: {0, 1} holds
    // the bottom left corner (970, 1890), so doubling to 200 x 100 moves the top to 1790.
    Object& badge = panel.AddChild("badge").Place(Anchor::BottomRight, {-10, -10}, {100, 50}).SetPivot({0, 1});
    EXPECT_EQ(panel.CanvasRect(), (Rect{40, 100, 1040, 1800}));
    EXPECT_EQ(badge.CanvasRect(), (Rect{970, 1840, 100, 50}));
    badge.scale = {2, 2};
    EXPECT_EQ(badge.CanvasRect(), (Rect{970, 1790, 200, 100}));
}

TEST_F(WorldTest, ThePoolReusesOnlyWhatWasHandedBack) {
    Templates::Register("spark", [](Object&) {});
    Object& first = ObjectPool::Take("spark", Scene());
    // The first spark is still in use, so a second Take has to return another.
    EXPECT_NE(&ObjectPool::Take("spark", Scene()), &first);
    ObjectPool::HandBack(first);
    EXPECT_EQ(&ObjectPool::Take("spark", Scene()), &first);
    EXPECT_TRUE(first.IsLive());
}

}  // namespace
}  // namespace Tarnvale
