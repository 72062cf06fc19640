/*
 * Checks how a saved game is brought up to date at the start: tutorials that a player's progress
 * has made needless are marked as completed, and features that belong to finished ones are
 * unlocked. Each case sets the completed list and the progress, runs the step and compares the
 * list. Progress set in one case stays for those after it in the same test.
 */
#include "game/root/startup/VersionManager.h"

#include "engine/storage/Preferences.h"
#include "game/core/unlocks/UnlockablesState.h"
#include "game/economy/districts/District.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Support.h"
#include "game/support/GameTest.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {
namespace {

using Ids = std::vector<std::string>;

class VersionManagerTest : public GameTest {
protected:
    VersionManagerTest() { Start(); }

    // Twice, as the second time must change nothing.
    static Ids Migrated(Ids completed) {
        // A reference to the live list, so the step works on the game's own state. The caller gets
        // a copy.
        Ids& saved = AppState::Instance().tutorial->completedTutorials;
        saved = std::move(completed);
        Support::Instance().versionManager->Initialize();
        Support::Instance().versionManager->Initialize();
        return saved;
    }
};

TEST_F(VersionManagerTest, SkipsTheTutorialsThatAPlayerHasOutgrown) {
    const UnlockablesState& unlockables = *AppState::Instance().unlockables;
    EXPECT_EQ(Migrated({}), Ids{});
    // Finishing the chapter tutorial adds the two that come with it, but does not open the
    // timewarp shop.
    EXPECT_EQ(Migrated({"Tutorial Chapter"}),
              (Ids{"Tutorial Chapter", "Tutorial Second Mayor", "Tutorial Second District"}));
    EXPECT_FALSE(unlockables.shopTimewarp.Value());

    Migrated({"Tutorial Trader"});
    EXPECT_TRUE(unlockables.shopTimewarp.Value() && unlockables.shopMonkeyWhisper.Value() &&
                unlockables.unlockWeeklyGems.Value());

    // Progress alone is enough: with an empty list, the purchased district brings back its
    // tutorial. The 100 rebuilds then add the timewarp one.
    Blackboard::DistrictManager().GetDistrictById("district_002").isPurchased.Set(true);
    EXPECT_EQ(Migrated({}), Ids{"Tutorial Second District"});
    Blackboard::PlayerJourney().rebuildCount().Set(100);
    EXPECT_EQ(Migrated({}), (Ids{"Tutorial Second District", "Tutorial Timewarp"}));
}

TEST_F(VersionManagerTest, LeavesADeviceAloneThatAnOldVersionHasMarked) {
    // With this mark on the device the step changes nothing, so the list stays as given and
    // firstOpen remains 0.
    Preferences::Current().SetInt("first_open_0.3.5", 1);
    EXPECT_EQ(Migrated({"Tutorial Chapter"}), Ids{"Tutorial Chapter"});
    EXPECT_EQ(Blackboard::PlayerJourney().firstOpen().Value(), 0);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
