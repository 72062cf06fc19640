#include <set>

#include "game/core/journey/PlayerJourney.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/variables/SharedAssets.h"
#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// What the player holds that a crash could take, or a replayed lesson give again.
struct Holdings {
    double coins = 0;
    double gems = 0;
    double tickets = 0;
    std::vector<int> levels;
    int mayors = 0;
    int boosterWatches = 0;
    bool freeWarpClaimable = false;
    double offerings = 0;

    static Holdings Now() {
        Holdings now{.coins = Blackboard::Inventory().coins().Value(),
                     .gems = Blackboard::Inventory().gems().Value(),
                     .tickets = Blackboard::Inventory().skipAdsTicket().Value(),
                     .boosterWatches = Blackboard::VideoBonus().TotalWatch().Value(),
                     .freeWarpClaimable = Blackboard::Login().freeTimeWarpClaimable.Value(),
                     .offerings = Blackboard::PlayerJourney().rebuildCount().Value()};
        for (const auto& district : Blackboard::DistrictManager().districts)
            now.levels.push_back(district->level.Value());
        const UpgradeCollection& mayors = *Blackboard::UpgradeManager().mayor;
        for (const auto& mayor : mayors.items) now.mayors += mayors.IsPurchased(*mayor);
        return now;
    }
};

// Lessons played by taps with a crash at every step of each: the lesson comes back from its first step, nothing that
// was the player's before the step is lost, and the replay up to that step gives nothing twice.
struct LessonCrashTest : LessonTest {
    explicit LessonCrashTest(const char* save = "late") : LessonTest(save) { Listen(); }

    // Notes what the player holds as each step begins, when the game stores it.
    void Listen() {
        stepBegan = Holdings::Now();
        SharedAssets::Get<PlumeAssets::JourneyEventGameEvent>("onJourneyEvent")
            .AddListener(listening.Begin(World::Current().Scene().UntilDestroyed()),
                         [this](const JourneyEvent&) { stepBegan = Holdings::Now(); });
    }

    static BaseTutorialStateMachine* Running() {
        return World::Current().Scene().FindBelow<BaseTutorialStateMachine>();
    }

    // One input of a player who does what the lesson asks. A control may be pointed at while it still moves into place,
    // and take no tap yet.
    void FollowTheLesson() {
        FollowTheTutorial([this](Object& target) {
            try {
                player.Tap(target);
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        });
    }

    // Plays until these lessons are completed, crashing once at each of their steps.
    void PlayThrough(const std::vector<std::string>& lessons, int turns) {
        const auto allDone = [&] {
            return std::ranges::all_of(lessons, [](const std::string& id) { return State().IsCompleted(id); });
        };
        for (int turn = 0; turn < turns && !allDone(); ++turn) {
            BaseTutorialStateMachine* lesson = Running();
            const std::string id = State().activeTutorial.Value();
            if (lesson && lesson->Id() == id && !id.empty()) {
                const std::string step(lesson->GetAnimator().CurrentState());
                if (std::ranges::count(lessons, id) && crashedAt.insert(id + " at " + step).second) {
                    CrashAndComeBack(id, lesson->stepIndex);
                }
                FollowTheLesson();
            } else {
                Do("autoplay 1");
            }
        }
        const std::string now = Running() ? std::string(Running()->GetAnimator().CurrentState()) : "";
        for (const std::string& id : lessons) {
            EXPECT_TRUE(State().IsCompleted(id)) << id << ", with " << State().activeTutorial.Value() << " at " << now;
        }
    }

    void CrashAndComeBack(const std::string& id, int stepsDone) {
        SCOPED_TRACE(id + ", after " + std::to_string(stepsDone) + " steps");
        const Holdings before = Holdings::Now();
        const Holdings began = stepBegan;
        Do("crash");
        Do("enter");
        Listen();
        ASSERT_EQ(State().activeTutorial.Value(), id) << "the lesson comes back";
        ASSERT_TRUE(Running());

        // What the player had as the step began is kept, unless they gave it away in an offering; what they did in the
        // step may go, as it would outside a lesson.
        const Holdings after = Holdings::Now();
        if (after.offerings > began.offerings) return;
        for (std::size_t district = 0; district < began.levels.size(); ++district) {
            EXPECT_GE(after.levels[district], began.levels[district]) << "district " << district;
        }
        EXPECT_GE(after.mayors, began.mayors);
        if (after.levels == began.levels && after.mayors == began.mayors) {
            EXPECT_GE(after.coins, began.coins);
        }

        for (int turn = 0; turn < 300 && Running() && State().activeTutorial.Value() == id; ++turn) {
            if (Running()->stepIndex >= stepsDone) break;
            FollowTheLesson();
        }
        const Holdings replayed = Holdings::Now();
        EXPECT_LE(replayed.gems, before.gems) << "given twice";
        EXPECT_LE(replayed.tickets, before.tickets) << "given twice";
        EXPECT_LE(replayed.boosterWatches, before.boosterWatches) << "given twice";
        EXPECT_TRUE(before.freeWarpClaimable || !replayed.freeWarpClaimable) << "given twice";
    }

    std::set<std::string> crashedAt;
    Holdings stepBegan;
    Scope listening;
};

// A new player from the first field to the first offering, by taps; each test crashes in a few of the lessons on the
// way, and ends when they are completed.
struct NewPlayerLessonCrashTest : LessonCrashTest {
    NewPlayerLessonCrashTest() : LessonCrashTest(NewPlayer) {}

    void PlayThrough(const std::vector<std::string>& lessons) { LessonCrashTest::PlayThrough(lessons, 20000); }
};

TEST_F(NewPlayerLessonCrashTest, TheFirstDistrictsThroughACrashAtEveryStep) {
    PlayThrough({"Tutorial Intro", "Tutorial First District", "Tutorial Second District", "Tutorial Upgrade District"});
}

TEST_F(NewPlayerLessonCrashTest, TheFirstMayorsAndChaptersThroughACrashAtEveryStep) {
    PlayThrough({"Tutorial Progression", "Tutorial Mayor", "Tutorial Second Mayor", "Tutorial Chapter"});
}

TEST_F(NewPlayerLessonCrashTest, TheRenovationsAndMilestonesThroughACrashAtEveryStep) {
    PlayThrough({"Tutorial Renovation", "Tutorial More Mayor", "Tutorial Milestone", "Tutorial Upgrade More Levels"});
}

TEST_F(NewPlayerLessonCrashTest, TheCastleTheMissionsAndTheFirstOfferingThroughACrashAtEveryStep) {
    PlayThrough({"Tutorial Castle", "Tutorial Statistic", "Tutorial Claim Mission Reward", "Tutorial Rebuild"});
}

// A quit or a minimise during a lesson keeps what the player has, as it would outside one, and the lesson comes back.
TEST_F(LessonCrashTest, AQuitOrAMinimiseDuringALessonKeepsWhatThePlayerHas) {
    for (const char* leave : {"restart", "away 600"}) {
        SCOPED_TRACE(leave);
        std::erase(State().completedTutorials, "Tutorial Shop");
        Show("Tutorial Shop");
        ASSERT_TRUE(IsRunning("Tutorial Shop"));
        const double coins = Blackboard::Inventory().coins().Value() * 2;
        Blackboard::Inventory().coins().Set(coins);
        Do(leave);
        if (std::string_view(leave) == "restart") Do("enter");
        EXPECT_GE(Blackboard::Inventory().coins().Value(), coins);
        EXPECT_TRUE(IsRunning("Tutorial Shop"));
        Do("crash");
        Do("enter");
        EXPECT_GE(Blackboard::Inventory().coins().Value(), coins) << "stored by the minimise too";
        PlayThrough({"Tutorial Shop"}, 2000);
    }
}

// The lessons that come later, each asked for again in a late kingdom that has been through them.
TEST_F(LessonCrashTest, TheShopsAndTheFirstUsesThroughACrashAtEveryStep) {
    for (const char* id : {"Tutorial Shop", "Tutorial Trader", "Tutorial Timewarp", "Tutorial Buy District 7",
                           "Tutorial Army Ads", "Tutorial Loaded Chest", "Tutorial No Ads", "Tutorial Weekly Gems"}) {
        SCOPED_TRACE(id);
        std::erase(State().completedTutorials, id);
        Show(id);
        PlayThrough({id}, 2000);
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
