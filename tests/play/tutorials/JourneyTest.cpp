/*
 * Plays a new player's whole early game in one test and checks that sixteen tutorials get
 * completed. Each turn either follows the active tutorial by taps or lets the autoplayer play one
 * second. Along the way it notes when the story first speaks of mayors and when the first district
 * gets one, and the time between the two must stay under a minute.
 */
#include <optional>

#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A new player, from the first turnip field to the first offering: the autoplayer plays between the tutorials, and the
// tutorials are played by hand, each raised step leaving its control alone to be tapped.
struct JourneyTest : StoryTest {
    JourneyTest() : StoryTest(NewPlayer) { Do("enter"); }

    static TutorialState& State() { return *Blackboard::TutorialManager().state; }
    // Searches the texts now on screen, and only those in a dialogue's text object, so the same
    // words elsewhere do not count.
    static bool Says(std::string_view words) {
        return std::ranges::any_of(Play::ScreenItems(), [&](const Play::ScreenItem& item) {
            return item.path.ends_with("dialogueText") && item.text.find(words) != std::string::npos;
        });
    }

    void FollowTheTutorial() {
        // Hands the base method what to do with a control that the tutorial points at: it must be
        // the only button that takes a tap, the finger must be in sight, and then it is tapped.
        // Returning true reports the tap as done.
        StoryTest::FollowTheTutorial([this](Object& target) {
            EXPECT_THAT(Play::TappableButtons(), testing::ElementsAre(&target)) << target.Path() << " is taught";
            ExpectTheFingerInSight();
            player.Tap(target);
            return true;
        });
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
    // The first chapter's story tells the king to hire a mayor: one can be hired by taps within the minute.
    std::optional<DateTime> toldOfMayors;
    // Empty until it happens; each of the two times is set once and then kept.
    std::optional<DateTime> firstMayor;
    const auto now = [this] { return player.GetHost().Now(); };
    // The limit ends a journey that gets stuck, and the checks after the loop then name the
    // lessons that were not reached.
    for (int turn = 0; turn < 20000 && !allTaught(); ++turn) {
        if (Blackboard::TutorialManager().HasActiveTutorial()) {
            FollowTheTutorial();
        } else {
            // One second at a time, so that a tutorial which starts meanwhile is soon played by
            // hand.
            Do("autoplay 1");
        }
        // Looked at after each turn, so both times are exact only to the length of a turn.
        if (!toldOfMayors && Play::StoryIsPlaying() && Says("what mayors are for")) toldOfMayors = now();
        if (!firstMayor && Blackboard::DistrictManager().districts.front()->hasManager().Value()) firstMayor = now();
    }
    for (const std::string& id : taught)
        EXPECT_TRUE(State().IsCompleted(id)) << id << ", now in " << State().activeTutorial.Value();
    // Stops the test here if either time is missing, since both are dereferenced next.
    ASSERT_TRUE(toldOfMayors && firstMayor);
    const double seconds = (*firstMayor - *toldOfMayors).TotalSeconds();
    RecordProperty("secondsFromMayorsToTheFirstMayor", std::to_string(seconds));
    EXPECT_LT(seconds, 60) << "from the story's word of mayors to the first one hired";
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
