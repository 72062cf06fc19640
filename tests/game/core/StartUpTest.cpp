/*
 * Plays the start of the game as a player sees it: splash pictures, consent, notices and then the
 * main scene. The fixture launches the game on a prepared save, and the tests drive it by waiting,
 * tapping and sending commands. They judge it by the objects on screen, the analytics log and the
 * files left behind. Further cases start without a network, with damaged content, or with a server
 * that sets a seasonal flag.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "game/root/AppInstaller.h"
#include "game/root/Configurations.h"
#include "game/root/startup/SplashScreen.h"
#include "platform/connection/ServiceConnection.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class StartUpTest : public PlayTest {
protected:
    // Derived fixtures choose another save through the argument.
    explicit StartUpTest(const char* save = "taught") : PlayTest(Hollowmere::StartGame, {}, save) {}

    static SplashScreen& Splash() { return World::Current().Scene().Get<SplashScreen>(); }

    void AwaitConsentDialog() {
        player.Until("ConsentDialog");
        player.Wait(0.3);
    }

    // Counts every place where the text occurs in the log, so a longer event name that contains it
    // counts too. The search goes on one character after each hit, and a log without the text
    // gives 0.
    int TimesReported(const std::string& event) const {
        const std::string log = dataDirectory.Read("analytics.log");
        int count = 0;
        for (auto at = log.find(event); at != log.npos; at = log.find(event, at + 1)) ++count;
        return count;
    }
};

TEST_F(StartUpTest, AFirstStartShowsLogosTitleAndConsentAndALaterOneIsQuick) {
    // At 1.5 seconds the maker's logo is fully visible and the title picture still fully
    // transparent.
    player.Wait(1.5);
    EXPECT_EQ(Splash().makerLogo->color.a, 1);
    EXPECT_EQ(Splash().splashArt->alpha, 0);
    EXPECT_FALSE(IsActive("loadingSlider"));

    AwaitConsentDialog();
    EXPECT_TRUE(IsActive("kingdomLogo") && IsActive("loadingSlider"));
    EXPECT_TRUE(Audio::Current().IsPlaying("opening-theme"));
    // Loading stands at 5 of 100 while the dialog waits for its answer.
    EXPECT_THAT(TextAt("loadingText"), StartsWith("(5 / 100) "));
    Do("enter");
    const int firstOpenReports = TimesReported("first_open");
    EXPECT_GT(firstOpenReports, 0);

    player.Restart();
    // The second start must reach the main scene within 4.9 seconds. It adds an activation, which
    // makes two over both runs, but no further first open.
    player.Until("Main", 4.9);
    Do("enter");
    EXPECT_EQ(TimesReported("first_open"), firstOpenReports);
    EXPECT_EQ(TimesReported("activate_app"), 2);
}

TEST_F(StartUpTest, AnOrdinaryRunLogsNoWarning) {
    // The restart begins a new run, which has to enter the main scene again before it goes on.
    for (const char* command :
         {"enter", "autoplay 120", "away 4000", "autoplay 10", "restart 4000", "enter", "wait 5"}) {
        Do(command);
    }
    EXPECT_THAT(TestLog::Warnings(), testing::IsEmpty());
}

TEST_F(StartUpTest, EachNoticeIsShownUntilItIsAgreedTo) {
    AwaitConsentDialog();
    const auto addNotice = [](std::string name) -> Object& {
        Object& notice = World::Current().Scene().AddChild(std::move(name));
        // The notices begin hidden, so one that is active later was shown by the splash screen.
        notice.SetActive(false);
        return notice;
    };
    Splash().disclaimerPopup = addNotice("disclaimer");
    Splash().datawipePopup = addNotice("dataWipe");
    Preferences& preferences = Preferences::Current();

    // The disclaimer comes alone at first. Once agreed to it is not shown again, and the data wipe
    // notice stays hidden as well.
    Splash().TryShowDisclaimer();
    EXPECT_TRUE(IsActive("disclaimer") && !IsActive("dataWipe"));
    Splash().AgreeDisclaimer();
    Splash().TryShowDisclaimer();
    EXPECT_FALSE(IsActive("disclaimer") || IsActive("dataWipe"));

    // Without this key the data wipe notice is due. Agreeing to it stores 1 under the key, and the
    // game then moves on from the splash scene.
    preferences.DeleteKey("wipe_1");
    Splash().TryShowDisclaimer();
    EXPECT_TRUE(IsActive("dataWipe") && !IsActive("disclaimer"));
    Splash().AgreeDataWipe();
    EXPECT_FALSE(IsActive("dataWipe"));
    EXPECT_EQ(preferences.GetInt("wipe_1"), 1);
    player.Wait(1);
    EXPECT_NE(World::Current().Scene().name, SplashScreen::SceneName);
}

TEST_F(StartUpTest, DecliningConsentQuitsWithNothingRecordedAndAsksAgainNextTime) {
    AwaitConsentDialog();
    // Closing the dialog counts as a refusal. The game ends before any event is logged, and since
    // no answer is kept, the next start asks again.
    player.Tap("ConsentDialog/closeButton");
    EXPECT_FALSE(player.IsRunning());
    EXPECT_FALSE(dataDirectory.Has("analytics.log"));

    player.Restart();
    AwaitConsentDialog();
}

TEST_F(StartUpTest, TheBackKeyLeavesThePrivacyPageButDoesNotAnswerForThePlayer) {
    AwaitConsentDialog();
    player.Tap("privacyButton");
    player.Until("PrivacyPage");
    // The first press closes the page. The second reaches the consent dialog, which must stay
    // open.
    player.Back();
    player.Back();
    player.Wait(0.1);
    EXPECT_FALSE(IsActive("PrivacyPage"));
    EXPECT_TRUE(IsActive("ConsentDialog"));
}

TEST_F(StartUpTest, ReachesTheMainSceneWithoutANetwork) {
    Platform::ServiceConnection::Current().isReachable = false;
    // The command fails as long as the main scene has not been entered, and works after that even
    // without a network.
    EXPECT_THROW(Do("save"), std::runtime_error);
    Do("enter");
    EXPECT_EQ(Do("save")["entries"]["InventoryState/gems"].AsString(), "0");
}

// On a device that has never stored a kingdom.
struct FirstStartUpTest : StartUpTest {
    FirstStartUpTest() : StartUpTest(NewPlayer) {}
};

TEST_F(FirstStartUpTest, RefusedContentIsExplainedAndTheGameQuitsWithoutTouchingTheSave) {
    const TempDirectory content;
    content.Write("data/GameParameters.json", R"({"turnips": 1})");
    // The installer is built asleep so that its content directory can be replaced before it wakes
    // and reads the configuration.
    Templates::Register("DamagedRoot", [&](Object& root) {
        Object& installer = Templates::BuildAsleep(TypeName<AppInstaller>(), root);
        installer.Get<AppInstaller>().configurations->assetDirectory = content.Path();
        installer.Wake();
    });
    Splash().appInstaller = "DamagedRoot";

    player.Until("NotificationMenu", 1);
    EXPECT_THAT(TextAt("messageText"), HasSubstr("GameParameters.json"));
    EXPECT_TRUE(TestLog::TakeError("turnips"));
    // The message stays until it is tapped. Only then does the game quit, and no save file has
    // been made.
    player.Wait(5);
    player.Tap("okayButton");
    EXPECT_FALSE(player.IsRunning());
    EXPECT_FALSE(dataDirectory.Has("Brindlemark_1.json"));
}

TEST(SeasonalStartUp, TheRemoteFlagChoosesTheTitlePicture) {
    // Locals are destroyed in reverse order, so the player goes first, then the server, and the
    // directories they use last.
    const TempDirectory files, data;
    files.Write("config.json", R"({"flags": {"event_chinese_newyear": true}})");
    const ServerProcess server(files.PathOf("db"), {"--config", files.PathOf("config.json")});
    Play::Player player({.host = {data.Path(), server.Address()}});
    player.Wait(0.5);
    EXPECT_EQ(Play::Find("titleScreen").Get<Image>().GetSprite(), Sprite::Load("Title/splash_new_year"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
