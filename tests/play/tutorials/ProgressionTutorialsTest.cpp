/*
 * Plays the tutorials about chapters, the rebuild offering and the castle on an early save, and
 * checks that each waits for its condition and gives the screen back afterwards. Lifetime revenue
 * is the lever: setting it makes a chapter ready or the offering possible, and a tutorial asked
 * for by Show then begins. The tests follow the finger and read the dialogues in the order the
 * tutorial raises them. Where a chapter turns, its level is compared only after the closing story
 * has been read.
 */
#include "game/core/journey/PlayerJourney.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/views/CastleMenu.h"
#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialState.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"
#include "game/variables/SharedAssets.h"
#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct ProgressionTutorialsTest : LessonTest {
    ProgressionTutorialsTest() : LessonTest("early") {}

    static PlayerLevel& Chapters() { return *Blackboard::Player().level; }
    // Sets the lifetime total rather than adding to it, so a later call replaces an earlier one.
    static void Earn(double inAll) { Blackboard::PlayerJourney().lifetimeRevenue().Set(inAll); }
    // Puts the total exactly at the next level's threshold, the least that should count as
    // finished.
    static void ReadyTheChapter() { Earn(Chapters().LifetimeRevenueForNextLevel()); }

    // Into the list, which opens on its third words and holds them.
    void OpenTheList() {
        // The dialogue must be read here: while words are playing, the steps after it have not
        // been reached. The assertion ends only this helper, not the test that called it.
        PressWhatIsPointedAt("playerLevelView/button");
        ASSERT_TRUE(ChapterMenu::IsOpen());
        ReadTheNextDialogue();
    }
};

TEST_F(ProgressionTutorialsTest, TheChapterListWaitsForAChapterToFinish) {
    Show("Tutorial Progression");
    player.Wait(2);
    EXPECT_FALSE(Blackboard::TutorialManager().HasActiveTutorial()) << "no chapter is ready";

    ReadyTheChapter();
    player.Wait(0.2);
    ASSERT_TRUE(IsRunning("Tutorial Progression"));
    OpenTheList();
    // Pressed while the tutorial still holds the list, so the back key must do nothing.
    Do("back");
    EXPECT_TRUE(ChapterMenu::IsOpen()) << "the list holds until its row is pressed";
    PressWhatIsPointedAt("chapter_01/button");
    ReadUntilCompleted("Tutorial Progression");
    // The chapter's story follows the tutorial's completion, and the level moves only when it has
    // been read.
    ReadTheNextDialogue();
    player.Wait(1);
    EXPECT_EQ(Chapters().Level().Value(), 1) << "once its story is told";
}

// A chapter finished meanwhile leaves no button to press: the list is given back to the player.
TEST_F(ProgressionTutorialsTest, AChapterFinishedMeanwhileLeavesTheListFree) {
    ReadyTheChapter();
    Show("Tutorial Progression");
    OpenTheList();
    // Turns the chapter without a tap, as if it had happened elsewhere. A step that still waited
    // for its row would keep the tutorial from completing, and ReadUntilCompleted would fail.
    Chapters().LevelUp();
    ReadUntilCompleted("Tutorial Progression");
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(ChapterMenu::Instance()->canBack);
    EXPECT_TRUE(Find("ChapterMenu/contentScroll").Get<ScrollView>().IsDraggable());
}

TEST_F(ProgressionTutorialsTest, TheFirstOfferingIsMadeByTapsAndTurnsTheChapter) {
    // The time warps, taught as the first offering comes within reach, have their own test.
    Blackboard::TutorialManager().state->completedTutorials.emplace_back("Tutorial Timewarp");
    // Emptied so that any heirlooms counted at the end must have come from the offering.
    Blackboard::Inventory().freeHeirloom().Set(0);
    Earn(4e15);
    player.Wait(0.5);
    // Confirms that the revenue set above is enough. Otherwise the tutorial would not begin, and
    // the failure would show up later at a tap.
    ASSERT_EQ(Blackboard::Rebuild().rebuildCondition.Value(), RebuildCondition::Rebuildable);
    // Kept from before the offering, because the save decides which chapter this is and only the
    // step of one matters.
    const int chapter = Chapters().Level().Value();

    Show("Tutorial Rebuild");
    PressWhatIsPointedAt("rebuildTab");
    ReadTheNextDialogue();
    TouchAnywhere();
    TouchAnywhere();
    PressWhatIsPointedAt("offeringButton");
    PressWhatIsPointedAt("confirmOfferingButton");
    // The reward appears after a sequence of its own, so the test waits for the menu rather than
    // for a fixed time.
    player.Until("RebuildRewardMenu", 30);
    player.Wait(1);
    player.Tap("RebuildRewardMenu/confirmButton");
    ReadUntilCompleted("Tutorial Rebuild");
    EXPECT_GT(Blackboard::Inventory().freeHeirloom().Value(), 0);
    EXPECT_EQ(Chapters().Level().Value(), chapter + 1) << "after its story";
}

// The second chapter's story shows the castle's door.
TEST_F(ProgressionTutorialsTest, TheCastleOpensByATapAndTheChapterTurns) {
    SharedAssets::Get<IntVariable>("unlockCastle").Set(1);
    const int chapter = Chapters().Level().Value();
    Show("Tutorial Castle");
    PressWhatIsPointedAt("castleButton");
    EXPECT_TRUE(CastleMenu::IsOpen());
    ReadTheNextDialogue();
    ReadUntilCompleted("Tutorial Castle");
    EXPECT_EQ(Chapters().Level().Value(), chapter + 1);
}

// What a tutorial shows would fight with the story: it waits for the story's end.
TEST_F(ProgressionTutorialsTest, ATutorialAskedForDuringAChaptersStoryBeginsAfterIt) {
    ReadyTheChapter();
    Chapters().NextStory();
    player.Wait(0.5);
    // Without a story under way, the check below that nothing has begun would prove nothing.
    ASSERT_TRUE(Play::StoryIsPlaying());
    Show("Tutorial Chapter");
    player.Wait(1);
    EXPECT_FALSE(Blackboard::TutorialManager().HasActiveTutorial());
    ReadToTheEnd();
    player.Wait(0.2);
    EXPECT_TRUE(IsRunning("Tutorial Chapter"));
}

TEST_F(ProgressionTutorialsTest, TheChapterWidgetIsShownAgainAndGivenBack) {
    Show("Tutorial Chapter");
    ReadTheNextDialogue();
    // The widget is only shown, not taught as a control, so its button is shut until the tutorial
    // ends.
    EXPECT_FALSE(Find("playerLevelView/button").Get<Button>().interactable.Value());
    player.Wait(2.2);
    EXPECT_TRUE(State().IsCompleted("Tutorial Chapter"));
    EXPECT_TRUE(Find("playerLevelView/button").Get<Button>().interactable.Value());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
