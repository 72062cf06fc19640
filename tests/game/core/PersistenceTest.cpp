/*
 * Checks how the game's state reaches the save file and comes back. Reactive values and tracked
 * records change in memory, a trigger or SyncFile asks for a write, and the frames after it let
 * the write reach the file. The tests then read the stored entries or restart the game to load
 * them. Saving can be held off by several owners, and a restored backup must survive until the
 * next launch. A small state with its own tracker stands for any feature that joins late.
 */
#include "engine/text/NumberMarks.h"
#include "game/core/events/GameEvents.h"
#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/Persistence.h"
#include "game/core/settings/Setting.h"
#include "game/core/wallet/Inventory.h"
#include "game/root/AppState.h"
#include "game/support/GameTest.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {
namespace {

// The base fields come first, which puts the ID in front of the count in the stored JSON.
struct TallyState : DataState<TallyState> {
    Reactive<int> count;

    void InitValues() override { count.Set(7); }

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("count", count);
    }
};

// Writes the whole record whenever the count changes, and counts its subscriptions so that a test
// can tell a second one from the first.
class TallyTracker : public BaseStateTracker<TallyState> {
public:
    int subscriptions = 0;

private:
    void SubscribeDataStream() override {
        ++subscriptions;
        SaveToJsonOn(state->count);
    }
};

class PersistenceTest : public GameTest {
protected:
    TallyTracker& AddTracker() { return Scene().AddChild("feature").Add<TallyTracker>(); }
    static Reactive<double>& Coins() { return Blackboard::Inventory().coins(); }

    // The frames are part of the step: the file is only checked after they have run.
    void Sync() {
        Blackboard::Persistence().SyncFile();
        RunFrames();
    }
};

TEST_F(PersistenceTest, EntriesHaveTheirFixedForms) {
    Start();
    // The player's comma must not get into the file. 0.1 is stored with a point and 17 significant
    // digits, enough to read back the very same double.
    NumberMarks::Current() = {.decimal = ",", .group = "."};
    Coins().Set(0.1);
    Blackboard::Inventory().gems().Set(1e20);
    Blackboard::Setting().musicOn().Set(false);
    Quit();

    EXPECT_EQ(Stored("InventoryState/coins"), "0.10000000000000001");
    EXPECT_EQ(Stored("InventoryState/gems"), "1E+20");
    EXPECT_EQ(Stored("PlayerJourneyState/safeVersion"), "0");
    EXPECT_EQ(Stored("PlayerJourneyState"), "");
    EXPECT_EQ(
        Stored("SettingState"),
        R"({"ID":"SettingState","musicOn":{"value":false},"soundOn":{"value":true},"powerSaving":{"value":false}})");
}

TEST_F(PersistenceTest, SingleValuesWinOverTheJsonAndMayHaveAComma) {
    // Gems stand in both places, and the single entry of 8.5 wins over the 3 in the JSON. The free
    // heirloom has no entry of its own and takes the 4 from the JSON, while the coins stand in
    // neither and stay 0.
    Store("InventoryState", R"({"gems":{"value":3},"freeHeirloom":{"value":4}})");
    Store("InventoryState/gems", "8,5");
    Start();

    EXPECT_EQ(Blackboard::Inventory().gems().Value(), 8.5);
    EXPECT_EQ(Blackboard::Inventory().freeHeirloom().Value(), 4);
    EXPECT_EQ(Coins().Value(), 0);
}

TEST_F(PersistenceTest, ARecordKeepsItsOwnId) {
    // The stored text carries the ID of another record. It must not be kept, or the next write
    // would name the wrong state.
    Store("tally_1", R"({"ID":"SettingState","count":{"value":2}})");
    Start();
    TallyState& tally = AddTracker().Construct("tally_1");
    EXPECT_EQ(tally.count.Value(), 2);

    tally.count.Set(3);
    EXPECT_EQ(Persistence::Load("tally_1"), R"({"ID":"tally_1","count":{"value":3}})");
}

TEST_F(PersistenceTest, EachTriggerWritesTheFile) {
    Start();
    GameEvents& events = GameEvents::Get();
    int coins = 100;
    for (Subject<>* trigger : {&events.OnGameQuit, &events.OnGameSuspended, &events.OnRebuild, &events.PurchaseSuccess,
                               &events.OnChapterFinished, &events.OnInventoryChanged, &events.OnMayorPurchased,
                               &events.OnEveryFiveMinute, &events.OnGemsChanged}) {
        // A new amount for each trigger, from 101 on, so an entry left by the trigger before
        // cannot pass the check.
        Coins().Set(++coins);
        trigger->Emit();
        RunFrames();
        EXPECT_EQ(Stored("InventoryState/coins"), std::to_string(coins));
    }

    // No event is sent by hand here. An amount set after 330 seconds must reach the file within
    // the next 30 through the passing of time alone.
    RunSeconds(330);
    Coins().Set(1);
    RunSeconds(30);
    EXPECT_EQ(Stored("InventoryState/coins"), "1");
}

TEST_F(PersistenceTest, WhileSavingIsOffTheFileKeepsTheStateFromBefore) {
    Start();
    Coins().Set(50);
    Persistence::SavePrefs("before", "note");
    AppState& app = AppState::Instance();
    Component& story = Scene().AddChild("story").Add<Component>();
    Component& tutorial = Scene().AddChild("tutorial").Add<Component>();
    // Each owner holds saving off for itself, so it comes back only once both have let go. Until
    // then a sync writes the 50 from before, and a preference saved meanwhile is dropped.
    app.DisableSave(story);
    app.DisableSave(tutorial);
    Coins().Set(60);
    Persistence::SavePrefs("during", "note");
    Sync();
    EXPECT_EQ(Stored("InventoryState/coins"), "50");
    EXPECT_EQ(Persistence::LoadPrefs("note"), "before");

    app.EnableSave(story);
    Sync();
    EXPECT_EQ(Stored("InventoryState/coins"), "50") << "the tutorial still holds it";

    app.EnableSave(tutorial);
    Sync();
    EXPECT_EQ(Stored("InventoryState/coins"), "60");
    Persistence::SavePrefs("after", "note");
    EXPECT_EQ(Persistence::LoadPrefs("note"), "after");

    // The tutorial is destroyed without letting go. Its hold must end with it, or the story's call
    // could not turn saving on again.
    app.DisableSave(tutorial);
    tutorial.GetObject().Destroy();
    RunFrames();
    Coins().Set(70);
    app.EnableSave(story);
    Sync();
    EXPECT_EQ(Stored("InventoryState/coins"), "70") << "a destroyed owner holds nothing";
}

TEST_F(PersistenceTest, ALateTrackerJoinsOnceAndLeavesWithItsObject) {
    Start();
    TallyTracker& tracker = AddTracker();
    TallyState& tally = tracker.Construct();
    // Turning saving off and on again must not subscribe the tracker a second time, and the count
    // changed in between must still be written.
    AppState::Instance().DisableSave(tracker);
    tally.count.Set(9);
    AppState::Instance().EnableSave(tracker);
    Sync();
    EXPECT_EQ(Stored("TallyState"), R"({"ID":"TallyState","count":{"value":9}})");
    EXPECT_EQ(tracker.subscriptions, 1);

    tracker.GetObject().Destroy();
    RunFrames();
    // A tracker that outlived its object would write its own record over this text at the next
    // sync.
    Persistence::Save("untouched", "TallyState");
    Sync();
    EXPECT_EQ(Stored("TallyState"), "untouched");
}

TEST_F(PersistenceTest, ARestoreIsNotUndoneAndLeavesNoFlagOfTheOldGame) {
    const std::string backup = R"({"InventoryState/coins":"777"})";
    Start();
    SharedAssets::Flag("unlockGems").Set(true);
    Blackboard::Persistence().SyncFile();

    EXPECT_TRUE(Persistence::RestoreFromBackup(backup));
    // The old game is still running with its old values. Neither a sync nor a spell in the
    // background may write them over the restored file.
    Sync();
    Away(10);
    EXPECT_EQ(dataDirectory.Read(SaveName), backup);
    EXPECT_FALSE(TestLog::Contains(backup));

    // Only the relaunch takes the backup into memory. The flag set earlier is not in the backup,
    // so it must fall back to false, and after that saving works as usual.
    Relaunch();
    EXPECT_EQ(Coins().Value(), 777);
    EXPECT_FALSE(SharedAssets::Flag("unlockGems").Value());
    Coins().Set(778);
    Sync();
    EXPECT_EQ(Stored("InventoryState/coins"), "778");
}

TEST_F(PersistenceTest, ATextThatIsNoSaveIsNotRestored) {
    Start();
    // Text that is empty, holds no entries, is not an object or breaks off halfway is refused, and
    // the running game can still save afterwards.
    for (const char* text : {"", "{}", "[]", "<html>", R"({"TimeState":")"}) {
        EXPECT_FALSE(Persistence::RestoreFromBackup(text)) << text;
    }
    Coins().Set(42);
    Restart();
    EXPECT_EQ(Coins().Value(), 42);
}

TEST_F(PersistenceTest, OnlyTheListedFlagsAreSaved) {
    Start();
    // Both flags are set, but only introCompleted comes back after the restart.
    for (const char* flag : {"introCompleted", "offlineCoinActive"}) SharedAssets::Flag(flag).Set(true);
    Restart();

    EXPECT_TRUE(SharedAssets::Flag("introCompleted").Value());
    EXPECT_FALSE(SharedAssets::Flag("unlockCoins").Value());
    EXPECT_FALSE(SharedAssets::Flag("offlineCoinActive").Value());
}

TEST_F(PersistenceTest, WithoutARootNothingIsSavedAndLoadsGiveTheirDefaults) {
    // The game is not started, so there is no Persistence to call. Saving does nothing, loading
    // gives the caller's default, and each leaves an error in the log.
    Persistence::Save("text", "key");
    EXPECT_EQ(Persistence::Load("key", "default"), "default");
    EXPECT_EQ(Persistence::LoadPrefs("key", "default"), "default");

    EXPECT_TRUE(TestLog::TakeError("Persistence is not available/allowed"));
    EXPECT_TRUE(TestLog::TakeError("Returning default values"));
    EXPECT_TRUE(TestLog::TakeError("Instance of Persistence is not available."));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
