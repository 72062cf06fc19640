/*
 * Plays the chapter progression through taps and checks what it leaves on the map, in the menus
 * and in the save. Lifetime revenue drives it: Earn sets the figure, the list then offers a
 * chapter to read, and its story raises the level and changes the landscape. A target popup for
 * the next chapter follows and has to be dismissed before the screen is free. Some tests skip the
 * story with LevelUp, or start it without the list through NextStory.
 */
#include "StoryTest.h"
#include "engine/scene/Templates.h"
#include "game/core/save/Persistence.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/progression/achievements/AchievementTracker.h"
#include "game/progression/castles/CastleChapterReward.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/progression/chapters/views/PlayerGoalView.h"
#include "game/progression/chapters/views/PlayerLevelView.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/sequences/SequenceSystem.h"

namespace Tarnvale::Hollowmere {
namespace {

// Starts from the default save with the game entered. Level() is 0 here, so the widget shows
// chapter 1 as the one to reach.
struct ChaptersTest : StoryTest {
    ChaptersTest() {
        Do("enter");
        // Of chapters alone: the shop's tutorials, which chapters start, are met elsewhere.
        for (const char* shop : {"Tutorial Shop", "Tutorial Trader", "Tutorial Timewarp"}) {
            Blackboard::TutorialManager().state->completedTutorials.emplace_back(shop);
        }
        SharedAssets::Flag("unlockPlayerLevel").Set(true);
        player.Wait(0.5);
    }

    static PlayerLevel& Chapters() { return *Blackboard::Player().level; }
    static int Level() { return Chapters().Level().Value(); }
    static void Earn(double lifetimeRevenue) { Blackboard::PlayerJourney().lifetimeRevenue().Set(lifetimeRevenue); }

    // The castle, the land and whether the cliff is there.
    static Names Landscape() {
        // The cliff keeps its slot as an empty string when absent, so the castles begin at index
        // 2: the untouched map gives {"Map/old_1", "", "castle_001"}.
        Names sights{Find("land/slice1").Get<Image>().GetSprite()->path, IsActive("cliff") ? "cliff" : ""};
        for (const auto& castle : World::Current().Scene().FindBelow<CastleChapterReward>()->castles) {
            if (castle->IsActive()) sights.push_back(castle->name);
        }
        return sights;
    }

    void OpenList() {
        player.Tap("playerLevelView/button");
        player.Wait(0.3);
    }

    void PressRead() {
        // Earns exactly the threshold, so this also checks that reaching the target is enough. It
        // must come before the tap, since the chapter's button is offered once the revenue
        // suffices.
        Earn(Chapters().LifetimeRevenueForNextLevel());
        OpenList();
        player.Tap("ChapterMenu/button");
    }

    void DismissTarget() {
        player.Wait(0.3);
        player.Tap("ChapterTargetMenu/button");
        // The popup stays for a while after the tap. Callers expect no open menu once this wait is
        // over, so shortening it would break them.
        player.Wait(2.8);
    }
};

TEST_F(ChaptersTest, EveryChapterPlaysItsStoryWhichLeavesTheMapAsTheChapterDoes) {
    const Names ruins = Landscape();
    for (int chapter = 1; chapter <= 12; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(TextAt("playerLevelView/levelText"), std::to_string(chapter));
        PressRead();
        player.Until("ChapterIntro");
        Names toldOf;
        // The snapshot is taken before each input, so toldOf ends up holding the map as it stood
        // just before the story's last tap. Equality below means that finishing the chapter adds
        // nothing the story had not already shown. The limit of 100 turns stops a story that never
        // ends from hanging the test.
        for (int turn = 0; turn < 100 && Play::StoryIsPlaying(); ++turn) {
            toldOf = Landscape();
            ReadOn();
        }
        ASSERT_EQ(Level(), chapter);
        EXPECT_EQ(Landscape(), toldOf);
        // The twelfth chapter has no successor, so no target popup follows it. For the others,
        // Back must leave the popup open; it goes by its own button.
        if (chapter < 12) {
            player.Back();
            ASSERT_EQ(Play::OpenMenus(), Names{"ChapterTargetMenu"});
            DismissTarget();
        }
        EXPECT_EQ(Play::OpenMenus(), Names{});
        EXPECT_FALSE(IsBlocked());
    }
    EXPECT_EQ(ruins, (Names{"Map/old_1", "", "castle_001"}));
    EXPECT_EQ(Landscape(), (Names{"Map/new_1", "cliff", "castle_005"}));
    EXPECT_EQ(TextAt("playerLevelView/progressText").find('/'), std::string::npos);
}

TEST_F(ChaptersTest, TheListAndTheWidgetFollowTheRevenue) {
    // The second and third values make the target as a number and a power of ten: 4 and 2 give 4 ×
    // 10² = 400. Entry 0 stands for the level before any chapter, so chapter 1 needs 100, chapter
    // 2 needs 400 and chapter 3 needs 900.
    Configurations::Record<PlayerProgressionEditor>().playerProgression = {
        {},         {"Icons/coin", 1, 2, "Yes"}, {"Icons/coin", 4, 2, "Yes"}, {"Icons/coin", 9, 2, "Yes"},
        {"", 1, 3}, {"Icons/coin", 2, 3, "Yes"}};
    // Raises the level without a story, making chapter 2 the current one. The popup this opens
    // must go before the list can be tapped.
    Chapters().LevelUp();
    DismissTarget();
    Earn(100);
    EXPECT_EQ(TextAt("playerLevelView/progressText"), "100/400");
    OpenList();
    EXPECT_TRUE(IsActive("chapter_01/completedMark"));
    EXPECT_EQ(TextAt("chapter_02/targetText"), "100/400");
    EXPECT_EQ(TextAt("chapter_03/infoText"), "900");
    EXPECT_EQ(TextAt("chapter_04/caption"), "Quill is still sharpening his pen.");
    EXPECT_FALSE(IsActive("chapter_05") || IsActive("ChapterMenu/button") || IsActive("playerLevelView/notification"));

    // 900 meets the targets of chapters 2 and 3 alike, yet just chapter 2 gets a button, because
    // chapters are taken in order.
    Earn(900);
    EXPECT_TRUE(IsActive("chapter_02/button") && IsActive("playerLevelView/notification"));
    EXPECT_FALSE(IsActive("chapter_03/button"));
}

TEST_F(ChaptersTest, TheGoalSliderFollowsTheRevenueUntilTheLastChapter) {
    // With a single chapter at 400, a revenue of 100 puts the slider at 100 / 400 = 0.25, which a
    // float holds exactly. After that chapter the slider is full and reads MAX, although the
    // revenue is still 100.
    Configurations::Record<PlayerProgressionEditor>().playerProgression = {{}, {"Icons/coin", 4, 2, "Yes"}};
    auto& goal = Templates::Create("PlayerGoalView", World::Current().Scene()).Get<UI::PlayerGoalView>();
    goal.Initialize();
    Earn(100);
    EXPECT_EQ(goal.slider->Value().Value(), 0.25f);
    EXPECT_EQ(TextAt("PlayerGoalView/progressText"), "100 / 400");

    Chapters().LevelUp();
    EXPECT_EQ(goal.slider->Value().Value(), 1);
    EXPECT_EQ(TextAt("PlayerGoalView/progressText"), "MAX");
}

TEST_F(ChaptersTest, TheWidgetsStripUnrollsToWhereItRests) {
    auto& widget = Find("playerLevelView").Get<UI::PlayerLevelView>();
    // Read before the animation starts, because ShowUpSequence sets the width to 0 at once.
    const Vec2 resting = widget.mask->size;
    widget.ShowUpSequence();
    EXPECT_EQ(widget.mask->size.x, 0);
    player.Wait(0.6);
    EXPECT_EQ(widget.mask->size, resting);
}

TEST_F(ChaptersTest, AChapterIsGivenOnceEvenIfItsStoryHasToWait) {
    // Another story occupies the stage first, so the chapter's own has to queue. The second
    // NextStory arrives while the first is still pending and must not add a level: the result is
    // 1, not 2. Saving stays off from the request until the queued story is over.
    Sequence::Named("chapter_03").RunSequence();
    Chapters().NextStory();
    Chapters().NextStory();
    EXPECT_FALSE(Blackboard::Persistence().isSaveAllowed);
    player.Back();
    EXPECT_EQ(Play::OpenMenus(), Names{});
    ReadToTheEnd();
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(Blackboard::Persistence().isSaveAllowed);
}

TEST_F(ChaptersTest, AStoryThatEndsAtOnceLeavesSavingOn) {
    // Empties the loaded story in place, so it finishes inside NextStory and the checks need no
    // wait. If saving were switched off after the story started, the end would already have passed
    // and it would stay off.
    const_cast<Sequence&>(Sequence::Named(PlayerProgressionEditor::Chapter(1).reward)).sequences.clear();
    Chapters().NextStory();
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(Blackboard::Persistence().isSaveAllowed);
}

TEST_F(ChaptersTest, TheTargetPopupOutwaitsAPopupOverIt) {
    Chapters().LevelUp();
    player.Wait(0.3);
    player.Tap("ChapterTargetMenu/button");
    // Opened while the target popup is on its way out. The 4 seconds outlast the popup's usual
    // closing time, so Back has to close the menu on top and the popup must still go by itself
    // afterwards.
    Do("open CreditsMenu");
    player.Wait(4);
    player.Back();
    player.Wait(0.1);
    EXPECT_EQ(Play::OpenMenus(), Names{});
}

// The second chapter changes the castle in the middle of its story. Each round crashes a little later than the last.
TEST_F(ChaptersTest, ACrashDuringAStoryComesBackBeforeItOrAfterIt) {
    Chapters().LevelUp();
    DismissTarget();
    const Names before = Landscape();
    // Each round reads one more turn before the crash. The loop ends when the crash falls after
    // the level has reached 2; until then the map must be back to what it was before the story.
    for (int turns = 0; Level() == 1; ++turns) {
        SCOPED_TRACE(turns);
        ASSERT_LT(turns, 60);
        ASSERT_EQ(Landscape(), before);
        // The round number serves as a marker in the wallet: finding it again after the crash
        // proves that the save comes from this round and not an earlier one.
        Blackboard::Inventory().coins().Set(turns);
        PressRead();
        player.Until("ChapterIntro");
        for (int turn = 0; turn < turns; ++turn) ReadOn();
        const int reached = Level();
        Do("away 1");
        Do("crash");
        Do("enter");
        player.Wait(0.5);
        ASSERT_EQ(Level(), reached);
        const Object& achievement = AchievementManager::Instance().GetObject().Child("chapter_reached");
        EXPECT_EQ(achievement.Get<AchievementTracker>().state->currentValue.Value(), reached);
        EXPECT_EQ(Blackboard::Inventory().coins().Value(), turns);
        // Back at level 1, the earned revenue still meets the target, so the chapter can be read
        // again. At level 2 it falls short of the next one.
        EXPECT_EQ(Chapters().CanLevelUp.Value(), reached == 1);
        EXPECT_TRUE(Blackboard::Persistence().isSaveAllowed);
    }
    EXPECT_EQ(Landscape().back(), "castle_002");
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
