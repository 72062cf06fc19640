#include "game/ui/blockers/BlockerHUD.h"
#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A new player, from the first turnip field to the first offering: the autoplayer plays between the tutorials, and the
// tutorials are played by hand, each raised step leaving its control alone to be tapped.
struct JourneyTest : StoryTest {
    JourneyTest() : StoryTest(NewPlayer) { Do("enter"); }

    static TutorialState& State() { return *Blackboard::TutorialManager().state; }
    static bool IsDark() {
        return BlockerHUD::Instance().blockers[static_cast<int>(BlockerType::Black)]->GetObject().IsLive();
    }

    void FollowTheTutorial() {
        if (Object* target = Play::TutorialTarget()) {
            EXPECT_THAT(Play::TappableButtons(), testing::ElementsAre(target)) << target->Path() << " is taught";
            ExpectTheFingerInSight();
            player.Tap(*target);
        } else if (Object* next = Play::StoryButton()) {
            player.Tap(*next);
        } else if (const auto lit = Play::TappableButtons(); IsDark() && lit.size() == 1) {
            player.Tap(*lit.front());
        } else if (IsDark()) {
            player.Tap(CanvasSize * 0.5f);
        } else {
            Do("autoplay 1");  // the advisor's popup, the offering's reward
            return;
        }
        player.Wait(0.5);
    }
};

TEST_F(JourneyTest, ByTapsFromTheFirstFieldToTheFirstOfferingAndTheCastle) {
    const std::vector<std::string> taught = {"Tutorial Intro",
                                             "Tutorial First District",
                                             "Tutorial Second District",
                                             "Tutorial Upgrade District",
                                             "Tutorial Progression",
                                             "Tutorial Mayor",
                                             "Tutorial Second Mayor",
                                             "Tutorial Chapter",
                                             "Tutorial Renovation",
                                             "Tutorial More Mayor",
                                             "Tutorial Milestone",
                                             "Tutorial Upgrade More Levels",
                                             "Tutorial Castle",
                                             "Tutorial Statistic",
                                             "Tutorial Claim Mission Reward",
                                             "Tutorial Rebuild"};
    const auto allTaught = [&] {
        return std::ranges::all_of(taught, [](auto& id) { return State().IsCompleted(id); });
    };
    for (int turn = 0; turn < 20000 && !allTaught(); ++turn) {
        if (Blackboard::TutorialManager().HasActiveTutorial()) {
            FollowTheTutorial();
        } else {
            Do("autoplay 1");
        }
    }
    for (const std::string& id : taught)
        EXPECT_TRUE(State().IsCompleted(id)) << id << ", now in " << State().activeTutorial.Value();
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
