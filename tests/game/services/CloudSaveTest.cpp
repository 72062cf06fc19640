/*
 * Plays the whole game on two simulated devices to check when a kingdom is backed up, offered,
 * restored or left alone. Launch starts a device from its folder, LinkAccount ties it to the cloud
 * through the settings menu, and GemsInCloud reads back what was uploaded. The save counter,
 * stored in a copy as safeVersion, decides which copy counts as newer. Uploads need time to pass,
 * so the tests wait before they read the result.
 */
#include <gmock/gmock.h>

#include "engine/storage/Folder.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "game/core/events/GameEvents.h"
#include "game/core/save/Persistence.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/backend/cloud/Cloud.h"
#include "game/services/cloudsave/CloudSaveResolver.h"
#include "platform/UnreliableServer.h"
#include "platform/connection/ServiceConnection.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

namespace Tarnvale::Hollowmere {
namespace {

namespace Cloud = Tools::CloudWrapper::Cloud;
using Platform::ServiceConnection;
using Platform::UnreliableServer;

// Two devices, of which one plays at a time. A kingdom is known by its gems.
class CloudSaveTest : public testing::Test {
protected:
    // Quits the running player first, since the game state is global. The "taught" save is written
    // just for a device without one, so launching the same device again continues its kingdom.
    void Launch(const TempDirectory& device, const std::string& serverUrl = {}) {
        if (player) player->Quit();
        if (!device.Has("Brindlemark_1.json")) WithSave(device, "taught");
        player.emplace(Play::PlayerSetup{.host = {device.Path(), serverUrl}});
    }

    void Enter() { ASSERT_TRUE(Play::RunLine(*player, "enter").value()["ok"].AsBool()); }

    void OpenSettings() {
        player->Tap("settingButton");
        player->Wait(0.3);
    }

    void LinkAccount() {
        OpenSettings();
        player->Tap("connectButton");
        player->Wait(2);
    }

    // Leaves the first device with a linked kingdom of 77 gems, and the second with its account.
    void PlayAndLinkFirst(const std::string& serverUrl = {}) {
        Launch(first, serverUrl);
        Enter();
        SetGems(77);
        LinkAccount();
        // With the same account file the second device signs in as the same account.
        second.Write("account.json", first.Read("account.json"));
    }

    static void SetGems(double gems) {
        Blackboard::Inventory().gems().Set(gems);
        GameEvents::Get().OnGemsChanged.Emit();
    }
    static double Gems() { return Blackboard::Inventory().gems().Value(); }
    static double Counter() { return Blackboard::PlayerJourney().saveVersion().Value(); }

    // Asks for a fresh download before reading Cloud::CloudData. No copy, unreadable JSON and a
    // missing entry all give an empty string.
    std::string GemsInCloud() {
        Cloud::DownloadCloudData({});
        player->Wait(0.2);
        return Json::TryParse(Cloud::CloudData().value_or("")).value_or(Json())["InventoryState/gems"].StringOr("");
    }

    // The folders are declared before the player, so they are destroyed after it and still exist
    // while the game closes.
    TempDirectory first, second, serverFiles;
    std::optional<Play::Player> player;
};

TEST_F(CloudSaveTest, ASecondDeviceIsRestoredToTheSameKingdomAndTheFirstCatchesUpAtItsStart) {
    const ServerProcess server(serverFiles.PathOf("db"));
    PlayAndLinkFirst(server.Address());
    EXPECT_FALSE(Play::Find("connectButton").Get<Button>().IsInteractable());
    const std::string userId = Cloud::UserId();

    Launch(second, server.Address());
    Enter();
    LinkAccount();
    ASSERT_TRUE(Play::IsActive("NotificationMenu"));

    // Nothing that happens under the notice reaches the cloud, and the restore needs no network.
    SetGems(1);
    player->Wait(2);
    EXPECT_EQ(GemsInCloud(), "77");
    ServiceConnection::Current().isReachable = false;
    player->Tap("NotificationMenu/okayButton");
    EXPECT_EQ(World::Current().Scene().name, "Splash Screen");
    ServiceConnection::Current().isReachable = true;
    Enter();
    EXPECT_EQ(Gems(), 77);
    EXPECT_EQ(Cloud::UserId(), userId);
    SetGems(90);
    player->Wait(2);

    // The first device still holds 77 while the cloud has 90, so the notice appears at the start,
    // before entering.
    Launch(first, server.Address());
    player->Until("NotificationMenu");
    player->Wait(2);
    player->Back();
    Enter();
    EXPECT_EQ(Gems(), 90);
    EXPECT_FALSE(first.Has("temporary.json"));
}

TEST_F(CloudSaveTest, OnlyALinkedAccountIsBackedUpAndOnlyWhileSavingIsAllowed) {
    Launch(first);
    Enter();
    SetGems(5);
    player->Wait(2);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(GemsInCloud(), "");

    LinkAccount();
    EXPECT_EQ(GemsInCloud(), "5");
    const double linkedAt = Counter();
    // Three changes in a row raise the counter by three, and the cloud ends with the last of them.
    for (const double gems : {6, 7, 8}) SetGems(gems);
    player->Wait(2);
    EXPECT_EQ(Counter(), linkedAt + 3);
    EXPECT_EQ(GemsInCloud(), "8");

    SetGems(9);
    // The change to 9 is already waiting when saving is switched off, so the permission has to be
    // checked when the upload is due and not just when the change happens.
    AppState::Instance().DisableSave(AppState::Instance());
    player->Wait(2);
    EXPECT_EQ(GemsInCloud(), "8");
}

TEST_F(CloudSaveTest, AUserWhoseCopyWasNeverDownloadedIsNotOverwritten) {
    const ServerProcess server(serverFiles.PathOf("db"));
    PlayAndLinkFirst(server.Address());
    Launch(second, server.Address());
    Enter();

    // As when the switch of user comes after its time-out.
    Cloud::SignInServerUsingGameService({});
    player->Wait(1);
    SetGems(1);
    player->Wait(2);
    EXPECT_EQ(GemsInCloud(), "77");
}

TEST_F(CloudSaveTest, AWaitingUploadIsDroppedWhenANewerCopyIsOffered) {
    PlayAndLinkFirst();
    SetGems(1);
    // Resolve returns true when it offers the given copy. The waiting upload of 1 would now
    // overwrite a newer copy, so it must be dropped.
    EXPECT_TRUE(CloudSaveResolver::Resolve(R"({"PlayerJourneyState/safeVersion": "99"})"));
    player->Wait(2);
    EXPECT_EQ(GemsInCloud(), "77");
}

TEST_F(CloudSaveTest, ARestoreThatCannotBeStoredSaysSoAndTheGameGoesOnWithoutBackups) {
    PlayAndLinkFirst();
    // With the counter at 0 the device's own cloud copy counts as newer at the next start, which
    // brings up the notice.
    Blackboard::PlayerJourney().saveVersion().Set(0);
    player->Restart();
    player->Until("NotificationMenu");

    // A folder stands where the new file would be written.
    first.Write(Folder::TemporaryName("Brindlemark_1.json") + "/obstacle", "");
    player->Back();
    EXPECT_EQ(Play::TextOf(Play::Find("messageText")), Translate("Restore Save Failed"));
    player->Back();
    Enter();
    SetGems(1);
    player->Wait(2);
    EXPECT_EQ(GemsInCloud(), "77");
}

TEST_F(CloudSaveTest, ANewerCopyOfRubbishReplacesTheKingdomOnlyWithItKeptForGood) {
    PlayAndLinkFirst();
    // The copy holds a counter and nothing else, so the restored kingdom has 0 gems. The old one
    // is kept in a file that the notice names.
    ASSERT_TRUE(CloudSaveResolver::Resolve(R"({"PlayerJourneyState/safeVersion": "1000"})"));
    EXPECT_THAT(Play::TextOf(Play::Find("messageText")), testing::HasSubstr("Brindlemark_1.json.replaced"));
    player->Back();
    Enter();
    EXPECT_EQ(Gems(), 0);

    const std::string kept = first.Read("Brindlemark_1.json.replaced");
    SetGems(5);
    player->Wait(2);
    player->Restart();
    Enter();
    EXPECT_EQ(first.Read("Brindlemark_1.json.replaced"), kept);

    // The kept file is a complete save: put in place on another device, it brings the 77 gems
    // back.
    second.Write("Brindlemark_1.json", kept);
    Launch(second);
    Enter();
    EXPECT_EQ(Gems(), 77);
}

TEST_F(CloudSaveTest, ANewerCopyWithADamagedEntryIsNotOfferedAndNotOverwritten) {
    PlayAndLinkFirst();
    Json copy = Json::Parse(Persistence::GetBackupData());
    // A counter of 99 makes the copy newer, so the damaged district is what gets it refused.
    copy.Set("PlayerJourneyState/safeVersion", "99");
    copy.Set("InventoryState/gems", "1");
    for (const char* damage : {R"({"level":{"value":-4}})", "seven"}) {
        copy.Set("district_001", damage);
        EXPECT_FALSE(CloudSaveResolver::Resolve(copy.ToString())) << damage;
    }
    EXPECT_FALSE(Play::IsActive("NotificationMenu"));
    EXPECT_EQ(Gems(), 77);
    SetGems(78);
    player->Wait(2);
    // The local 78 is not sent, because it would replace a newer copy that was refused, not
    // restored.
    EXPECT_EQ(GemsInCloud(), "77");
    EXPECT_FALSE(first.Has("Brindlemark_1.json.damaged"));
}

TEST_F(CloudSaveTest, ACopyThatIsNotPlainlyNewerIsNotOffered) {
    Launch(first);
    Enter();
    Blackboard::PlayerJourney().saveVersion().Set(5);
    // A counter that one more backup would not change, or that is no count, is rubbish.
    for (const std::string counter : {R"("4")", R"("5")", R"("turnip")", R"("inf")", R"("")", "6", "]", R"("1E+300")",
                                      R"("9007199254740992")", R"("6.5")", R"("-7")"}) {
        EXPECT_FALSE(CloudSaveResolver::Resolve(R"({"PlayerJourneyState/safeVersion": )" + counter + "}")) << counter;
    }
    EXPECT_FALSE(Play::IsActive("NotificationMenu"));
}

TEST_F(CloudSaveTest, WhateverTheServerDoesTheGamePlaysAndNeitherSaveIsHarmed) {
    using Fault = UnreliableServer::Fault;
    UnreliableServer server;
    PlayAndLinkFirst(server.address);
    // Short time-outs keep a silent server from stalling the test. They are set again after the
    // restart under a fault, before Enter.
    const auto lowerPatience = [] {
        ServiceConnection::Current().deadlineSeconds = 0.1;
        TimeCheatDetector::Instance().timeout = 1;
    };

    double gems = 77;
    for (const Fault& fault : {Fault{Fault::Silence}, Fault{Fault::DeathMidUpload}, Fault{Fault::Answer, {503, ""}},
                               Fault{Fault::Answer, {200, "<html>"}}, Fault{Fault::Answer, {200, "{}"}}}) {
        SCOPED_TRACE(fmt::format("fault {} {}", static_cast<int>(fault.kind), fault.answer.body));
        server.SetFault(fault);
        lowerPatience();
        // The faults get gem counts of their own, 78 to 82, so a kingdom loaded from an earlier
        // round would be noticed.
        SetGems(++gems);
        player->Wait(2);

        player->Restart();
        lowerPatience();
        Enter();
        EXPECT_EQ(Gems(), gems);

        server.SetFault({});
        player->Restart();
        Enter();
        EXPECT_EQ(Gems(), gems);
        // The copy made by the link is intact: none of the broken uploads replaced it.
        EXPECT_EQ(GemsInCloud(), "77");
    }

    server.Stop();
    Launch(second, server.address);
    Enter();
    LinkAccount();
    // Linking against a stopped server must still leave the menu usable.
    player->Tap("SettingsMenu/closeButton");
    EXPECT_FALSE(Play::IsActive("SettingsMenu"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
