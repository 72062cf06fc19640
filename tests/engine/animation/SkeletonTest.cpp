/*
 * Checks how skeleton data is read, and how a skeleton poses, blends and queues its animations.
 * The fixture builds a small skeleton from JSON text and notes the name of every completed
 * animation, while the tests step the engine and look at the drawn quads. The game's own skeleton
 * files are loaded as well, so a faulty one fails here.
 */
#include "engine/animation/Skeleton.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/ContentPlace.h"
#include "engine/assets/Json.h"
#include "support/DrawnQuads.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;

// Any whole picture can serve as a part of its folder.
SkeletonData ReadSkeleton(const std::string& bones, const std::string& animations = "") {
    // Both arguments are pasted in as raw JSON: the bones as the items of a list, the animations
    // as the members of an object.
    const std::string text = R"({"drawing": "Effects", "bones": [)" + bones + R"(], "animations": {)" + animations;
    return SkeletonData::Read(Json::Parse(text + "}}"), "Test");
}

struct SkeletonTest : EngineTest {
    SkeletonTest() {
        skeleton.SetData(data);
        skeleton.OnCompleted().Subscribe(Forever(), [this](const std::string& name) { completed.push_back(name); });
    }

    std::vector<DrawList::Quad> Drawn(Vec2 topLeft, Vec2 size) {
        DrawList list;
        skeleton.Draw(list, {.toCanvas = {.origin = topLeft}, .size = size});
        return DrawnQuads::All(list);
    }

    // The child is listed before its parent on purpose, as the file may give bones in any order.
    // The arm has no picture, so the square makes the one quad that is drawn.
    const SkeletonData data = ReadSkeleton(R"({"name": "square", "parent": "arm"}, {"name": "arm", "picture": ""})", R"(
        "still": {"duration": 0},
        "slide": {"duration": 1, "bones": {"square": {"position": [[0, 0, 0, "linear"], [1, 100, 0]]},
                                           "arm": {"rotation": [[0, 90]], "alpha": [[0, 0.2, "step"], [1, 1]]}}},
        "idle": {"duration": 2})");
    Skeleton& skeleton = Scene().AddChild("figure").Add<Skeleton>();
    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, EverySkeletonOfTheGameLoadsAndShowsItsPictures) {
    const std::filesystem::path folder = Host::AssetDirectory() + "/animation";
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        // Load takes the path inside the folder without its extension, so a file in a subfolder
        // keeps the folder's name in front.
        const std::string path = file.path().lexically_relative(folder).replace_extension().string();
        skeleton.SetData(SkeletonData::Load(path));
        EXPECT_FALSE(Drawn({}, CanvasSize).empty()) << path;
        EXPECT_FALSE(skeleton.Data()->animations.empty()) << path;
        ++count;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(count, 0);
}

TEST_F(SkeletonTest, FaultyFilesAreRefused) {
    // Wraps the tracks of bones in an animation of 1 second called "a".
    const auto keyed = [](const std::string& tracks) { return R"("a": {"duration": 1, "bones": {)" + tracks + "}}"; };
    const std::string star = R"({"name": "star"})";
    // Each case holds the bones, the animations and a part of the expected message.
    const std::vector<std::array<std::string, 3>> cases{
        {R"({"name": "nothing"})", "", "no picture \"Effects/nothing\""},
        {R"({"name": "star", "parent": "star"})", "", "its own ancestor"},
        {star + "," + star, "", "name is taken"},
        {star, R"("a": {})", "needs a duration"},
        {star, keyed(R"("moon": {})"), "no bone \"moon\""},
        {star, keyed(R"("star": {"turn": []})"), "turn"},
        {star, keyed(R"("star": {"scale": [[0, 1]]})"), "wrong length"},
        {star, keyed(R"("star": {"alpha": [[1, 1], [0, 1]]})"), "time order"},
        {star, keyed(R"("star": {"alpha": [[0, 1, "wobbly"]]})"), "no easing"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ReadSkeleton(fault[0], fault[1]); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault[2])));
    }
}

TEST_F(SkeletonTest, ABoneFollowsItsParentInsideTheFittedDrawing) {
    skeleton.Play("slide");
    RunSeconds(0.5);
    // Twice the size, in a box that is 100 too wide.
    const auto quads = Drawn({400, 400}, data.size * 2 + Vec2{100, 0});
    ASSERT_EQ(quads.size(), 1u);
    const Rect place = data.bones[0].picture->place;
    // Halfway through, the square has moved by 50 along the arm, which is turned by 90 degrees.
    // That turn takes (x, y) to (-y, x), so the corner at (place.x + 50, place.y) lands at
    // (-place.y, place.x + 50), which is then doubled and shifted by the box.
    EXPECT_NEAR(quads[0].corners[0].position.x, 450 - 2 * place.y, 0.01);
    EXPECT_NEAR(quads[0].corners[0].position.y, 400 + 2 * (50 + place.x), 0.01);
    // The arm's alpha passes to its child. It is a step, so it is still 0.2 at this time, and 0.2
    // * 255 = 51.
    EXPECT_EQ(quads[0].color[3], 51);
}

TEST_F(SkeletonTest, ACrossFadeBlendsFromWhereTheLastAnimationStood) {
    const auto alpha = [this] { return Drawn({400, 400}, data.size).at(0).color[3]; };
    skeleton.crossFade = 0.2f;
    skeleton.Play("slide");
    RunSeconds(0.9);
    skeleton.Play("idle");
    RunSeconds(0.1);
    // "slide" stood at alpha 0.2, as its step lasts until 1 second, and "idle" has no alpha keys
    // and so shows 1. Half of the fade gives 0.6, and 0.6 * 255 = 153.
    EXPECT_NEAR(alpha(), 153, 1);
    RunSeconds(0.1);
    EXPECT_EQ(alpha(), 255);
}

TEST_F(SkeletonTest, AQueuedAnimationStartsAfterItsDelayOrAtTheEndOfTheOneBefore) {
    skeleton.Play("still");
    skeleton.Queue("slide", false, 0.5f);
    skeleton.Queue("idle", true);
    RunSeconds(0.45);
    EXPECT_EQ(skeleton.CurrentAnimation(), "still");
    // Now at 1.45 seconds. "slide" started at 0.5 and runs until 1.5, so just the animation of
    // length 0 has completed, and once, though it stayed on show.
    RunSeconds(1);
    EXPECT_THAT(completed, ElementsAre("still"));
    // One frame up to 5.55 seconds has to pass several ends: "slide" at 1.5, then two rounds of
    // "idle" at 3.5 and 5.5.
    engine->RunFrame(4.1);
    EXPECT_THAT(completed, ElementsAre("still", "slide", "idle", "idle"));

    // Without a delay it waits for the end of the round that is running, at 7.5 seconds. The
    // checks are at 7.45 and 7.55.
    skeleton.Queue("slide");
    RunSeconds(1.9);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
    RunSeconds(0.1);
    EXPECT_EQ(skeleton.CurrentAnimation(), "slide");
}

TEST_F(SkeletonTest, AHandlerThatPlaysAnotherAnimationDropsTheQueue) {
    skeleton.OnCompleted().Subscribe(Forever(), [this] { skeleton.Play("still"); });
    skeleton.Play("slide");
    skeleton.Queue("idle");
    engine->RunFrame(10);
    RunFrames();
    // "idle" is gone from the queue. "still" has no length and is played again by its own
    // completion, so it must not go round endlessly within a frame.
    EXPECT_THAT(completed, ElementsAre("slide", "still"));
}

}  // namespace
}  // namespace Tarnvale
