/*
 * Opens the developers' demonstration scenes by name and taps through them, checking the texts
 * they show, the lines they log and what reaches the backend. DemonstrationTest launches the scene
 * and supplies the tapping and typing helpers, and the small fixtures built on it just name their
 * scene. Most steps go through TapAll, whose closing wait gives answers time to arrive before a
 * text is read. The backend scene is played both without a server of its own and against a server
 * process started ahead of the game. Several tests also check that passwords, tokens, codes and
 * linked ids appear as asterisks.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/devtools/demos/BackendDemoScript.h"
#include "game/devtools/sandbox/FingerDragView.h"
#include "game/root/startup/SplashScreen.h"
#include "game/services/backend/BackendAgent.h"
#include "platform/connection/ServiceConnection.h"
#include "platform/review/AppStore.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::HasSubstr;

// A demonstration scene, opened as --demo opens it, on a data directory of its own.
struct DemonstrationTest : PlayTest {
    // The launch function holds its own copy of name, so it works however late it is called. An
    // empty server means that the test runs none of its own.
    explicit DemonstrationTest(std::string name, std::string server = {})
        : PlayTest([name] { Launch({.demonstration = name}); }, std::move(server)) {
        player.Wait(0.5);
    }

    // The tap has to come first, because Type names no field and writes to the one in focus.
    void TypeInto(std::string_view field, std::string text) {
        player.Tap(field);
        player.Type(std::move(text));
    }

    // The first tap opens the list that holds the options: Choose("functionDropDown", 2) taps
    // "functionDropDown" and then "functionDropDown/option2".
    void Choose(std::string_view dropdown, int option) {
        player.Tap(dropdown);
        player.Tap(std::string(dropdown) + "/option" + std::to_string(option));
    }

    // Taps in the order given with no wait added in between, then waits once, so a check placed
    // after it sees the result of the last tap.
    void TapAll(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) player.Tap(path);
        player.Wait(0.5);
    }

    // Reads the file anew at each call, so it must be called after the taps whose events it should
    // hold.
    std::string AnalyticsLog() const { return dataDirectory.Read("analytics.log"); }
};

struct AnalyticsDemoTest : DemonstrationTest {
    AnalyticsDemoTest() : DemonstrationTest("analytics") {}
};

TEST_F(AnalyticsDemoTest, EachAdapterTellsOfTheEventsThatItTakes) {
    // The order matters: initializing before the dependencies are constructed is reported as an
    // error.
    TapAll({"constructDependenciesButton", "initializeButton"});
    TapAll({"sendCustomEventButton", "firstOpenButton", "levelStartButton", "tutorialStepButton",
            "earnVirtualCurrencyButton", "spendVirtualCurrencyDpubleButton", "sendFirstPurchaseEventButton"});
    player.Tap("adsActionDropdown");
    player.Tap("adsActionDropdown/option2");
    EXPECT_FALSE(IsActive("adsActionDropdown/list"));
    EXPECT_EQ(TextAt("adsActionDropdown/caption"), "AdComplete");
    TapAll({"sendAdsEventButton"});

    const std::string log = AnalyticsLog();
    // The fragment holds both keys side by side, so it ties the event to the service that took it.
    EXPECT_THAT(log, HasSubstr(R"("service":"app-events","event":"test_custom_event")"));
    EXPECT_THAT(log, HasSubstr(R"("enemyName":"El Diablo")"));
    EXPECT_THAT(log, HasSubstr(R"("service":"engine","event":"first_open")"));
    EXPECT_THAT(log, HasSubstr(R"("service":"gameplay")"));
    EXPECT_THAT(log, HasSubstr(R"("event":"ad_complete")"));
    // It takes no events, and says so only in the log.
    EXPECT_TRUE(TestLog::Contains("[Attribution]</color> Initializing..."));
    EXPECT_TRUE(TestLog::Contains("[Gameplay]</color> Double amount type is not supported"));
}

// The early call is reported in the log and does not stop the start, so adapters must announce
// themselves all the same.
TEST_F(AnalyticsDemoTest, InitializingFirstComplainsAndStillStartsEveryAdapter) {
    TapAll({"initializeButton"});
    EXPECT_TRUE(TestLog::TakeError("ConstructDependencies must be called first"));
    EXPECT_TRUE(TestLog::Contains("[Gameplay]</color> Initializing..."));
    EXPECT_TRUE(TestLog::Contains("[Attribution]</color> Initializing..."));
}

TEST_F(AnalyticsDemoTest, TheErrorButtonsAreLoggedAndTheSceneGoesOn) {
    TapAll({"basicExceptionButton", "nullReferenceExceptionButton"});
    EXPECT_TRUE(TestLog::TakeError("I am a test exception!"));
    EXPECT_TRUE(TestLog::TakeError("Followed a handle whose target was never set"));

    // Working through the normal steps after both errors shows that neither of them broke the
    // scene.
    TapAll({"constructDependenciesButton", "initializeButton", "firstOpenButton"});
    EXPECT_THAT(AnalyticsLog(), HasSubstr(R"("event":"first_open")"));
}

// Plain screens for developers, but tapped with the same fingers.
TEST(DemonstrationControlsTest, EveryControlIsLargeEnoughForAFinger) {
    for (const char* name : {"analytics", "remote-config", "rate-us", "backend", "cloud", "sandbox"}) {
        // Declared before player and so destroyed after it: the directory outlives the game that
        // uses it. Each scene gets a fresh one.
        TempDirectory data;
        Play::Player player({.host = {data.Path()}, .startGame = [name] { Launch({.demonstration = name}); }});
        player.Wait(1);
        for (const Canvas::Item& item : Canvas::Items()) {
            const Control* control = item.object->GetRoles().control;
            // Items without a control take no taps of their own, and scroll views are left out of
            // the measure.
            if (!control || dynamic_cast<const ScrollView*>(control)) continue;
            const Rect place = item.object->CanvasRect();
            // The shorter side decides, so a control 300 wide and 60 high fails.
            EXPECT_GE(std::min(place.width, place.height), 88) << item.object->Path();
        }
        player.Quit();
    }
}

TEST(DemonstrationNamesTest, AnUnknownNameListsThemAll) {
    try {
        FindDemonstration("nowhere");
        // Reached only if nothing was thrown. It returns from the test rather than throwing, so
        // the handler below does not swallow it; an exception of another type fails the test as
        // well.
        FAIL();
    } catch (const std::invalid_argument& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("\"nowhere\""));
        EXPECT_THAT(refusal.what(), HasSubstr(DemonstrationNames()));
    }
    // A known name comes back as its entry, whose scene may be called something else than the name
    // typed.
    EXPECT_EQ(FindDemonstration("analytics").scene, "StandardAnalyticsDemo");
}

struct RatingDemoTest : DemonstrationTest {
    RatingDemoTest() : DemonstrationTest("rate-us") {}
};

TEST_F(RatingDemoTest, BothWaysReachTheStore) {
    TapAll({"directButton"});
    // The direct way ends on a page of the store, which Back leaves before the second way is
    // tried; that one is recognised by its log line.
    EXPECT_TRUE(IsActive(Platform::AppStore::NotListedTemplate));
    player.Back();
    TapAll({"dialogButton"});
    EXPECT_TRUE(TestLog::Contains("[Rate Us]</color> Requesting rate us..."));
}

struct SandboxTest : DemonstrationTest {
    SandboxTest() : DemonstrationTest("sandbox") {}
};

TEST_F(SandboxTest, SignsUpAGuestByHand) {
    // The data directory is new, so there is no user yet and the later one can come only from the
    // tap.
    EXPECT_FALSE(Backend::BackendAgent::Instance().IsCurrentUserAvailable());
    TapAll({"signUpAnonymous"});
    player.Wait(1);
    EXPECT_TRUE(Backend::BackendAgent::Instance().IsCurrentUserAvailable());
}

TEST_F(SandboxTest, TheFingerGoesWhereItIsToldAndTurns) {
    using Sandbox::FingerDragView;
    // A quaternion takes half the angle: for a quarter turn about z that is 45 degrees, so z and w
    // are both about 0.7071 and the finger should stand at 90.
    const double half = std::numbers::pi / 4;
    FingerDragView::SetPositionAndRotation(
        {300, 400, 7}, {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))});
    Object& finger = Find("fingerDragView");
    EXPECT_NEAR(finger.rotation, 90, 1e-3);
    // Laid out first, because the size and the mapping to the canvas are read right after. The
    // pivot is the point that turning leaves in place, so it must lie at the position given,
    // whatever the angle.
    Canvas::LayOut(finger);
    const Vec2 pivot = finger.ToCanvas()(finger.pivot * finger.Size());
    EXPECT_NEAR(pivot.x, 300, 1e-3);
    EXPECT_NEAR(pivot.y, 400, 1e-3);

    EXPECT_TRUE(FingerDragView::IsActive());
    FingerDragView::SetActive(false);
    EXPECT_FALSE(FingerDragView::IsActive());
}

struct RemoteConfigDemoTest : DemonstrationTest {
    RemoteConfigDemoTest() : DemonstrationTest("remote-config") {}
};

TEST_F(RemoteConfigDemoTest, FetchesWithTheAttributesThatAreSwitchedOn) {
    EXPECT_FALSE(IsActive("userAttributeWindow"));
    // With the switches still off, the fetch sends empty names, zeros and False, whatever the
    // fields could hold.
    TapAll({"fetchConfigsBtn"});
    EXPECT_TRUE(
        TestLog::Contains("userAttribute : name  | age 0 | hasCreditCard False || appAttribute latestStageID  "
                          "| level 0 | hasDefeatedBoss False"));
    EXPECT_EQ(TextAt("configOriginText"), "Config Origin: Remote");
    // The id is not known beforehand, so its form alone is checked: sixteen hexadecimal digits.
    EXPECT_THAT(TextAt("assignmentIDText"), testing::MatchesRegex("AssignmentID: [0-9a-f]{16}"));
    EXPECT_EQ(TextAt("tutorialIdText"), "Tutorial ID: ");
    EXPECT_EQ(TextAt("enemyNumText"), "Enemy Num: 0");
    EXPECT_EQ(TextAt("isHandsomeText"), "Is Handsome: False");

    player.Tap("isCustomUserAttributeToggle");
    // The markup in the name must come out as plain characters, both in the field and in the log.
    TypeInto("nameField", "<color=red>Ada</color>");
    // The age is cut to a whole number, not rounded: 7.9 is shown and sent as 7.
    Find("ageSlider").Get<Slider>().SetValue(7.9);
    player.Tap("hasCreditCardToggle");
    // One frame lets the label take up the slider's value before it is read.
    player.RunFrame();
    EXPECT_EQ(TextAt("ageText"), "7");
    EXPECT_EQ(TextAt("nameField/text"), "<color=red>Ada</color>") << "shown as typed";
    TypeInto("customUserIdField", "tester");
    TapAll({"fetchConfigsBtn"});
    EXPECT_TRUE(
        TestLog::Contains("userAttribute : name <color=red>Ada</color> | age 7 | hasCreditCard True || appAttribute "
                          "latestStageID  | level 0"));
    EXPECT_TRUE(TestLog::Contains("customUserID: tester"));
}

struct BackendDemoTest : DemonstrationTest {
    explicit BackendDemoTest(std::string server = {}) : DemonstrationTest("backend", std::move(server)) {}

    // Leaves the name and password in their fields, so a later tap on the login button can use
    // them again.
    void SignUp(std::string name) {
        TypeInto("m_usernameField", std::move(name));
        TypeInto("m_passwordField", "open sesame");
        TapAll({"signUpButton"});
    }
};

TEST_F(BackendDemoTest, AGuestSignsUpAndOnlyItsMaskedIdIsShown) {
    // Option 1 is the way in for a guest, which needs neither name nor password.
    Choose("m_loginMethodDropDown", 1);
    TapAll({"signUpButton"});
    EXPECT_EQ(TextAt("m_message"), "Sign Up Result: SUCCESS, Backend Err Code: -1, message: Get Data Directly: ");
    // The object id is shown in full, while the linked user id appears only as asterisks.
    EXPECT_EQ(TextAt("m_objectIdField"), Backend::BackendAgent::Instance().CurrentObjectId());
    EXPECT_EQ(TextAt("m_userIdField"), "***");
    TapAll({"getUserIdButton"});
    EXPECT_EQ(TextAt("m_message"), "Your Linked Id: ***");

    TapAll({"linkButton"});
    EXPECT_EQ(TextAt("m_message"), "Not Supported!");
    TapAll({"logoutButton"});
    EXPECT_EQ(TextAt("m_message"),
              "Logout Result: SUCCESS, Backend Err Code: -1, message: Please Login Before Fetch Data");
    EXPECT_EQ(TextAt("m_objectIdField"), "");
}

TEST_F(BackendDemoTest, SavedDataComesBackAfterLoggingInAgainAndThePasswordIsNeverShown) {
    SignUp("ada");
    // One asterisk for each of the eleven characters that SignUp types.
    EXPECT_EQ(TextAt("m_passwordField/text"), "***********");
    TypeInto("m_dataField", "three turnips");
    TapAll({"saveDataButton"});
    EXPECT_EQ(TextAt("m_message"), "Save Data Result: SUCCESS, Backend Err Code: -1, message: ");

    TapAll({"logoutButton", "loginButton"});
    EXPECT_THAT(TextAt("m_message"), HasSubstr("Login Result: SUCCESS"));
    EXPECT_EQ(TextAt("m_dataField/text"), "three turnips");
    // The message repeats what was fetched, so the text is known to come from the backend and not
    // merely to have stayed in the field.
    EXPECT_THAT(TextAt("m_message"), HasSubstr("Get Data Directly: three turnips"));
}

TEST_F(BackendDemoTest, CallsTheServersFunctions) {
    SignUp("ada");
    Choose("functionDropDown", 1);
    // Choosing another group of functions hides the data page, and the buttons used below belong
    // to the new group.
    EXPECT_FALSE(IsActive("m_dataObj"));
    TapAll({"serverDateButton"});
    EXPECT_THAT(TextAt("m_message"),
                HasSubstr("Server Date Result: SUCCESS, Backend Err Code: -1, message: , date: 2027-01-04T09:00"));
    TapAll({"randomUserIdButton"});
    // This answer comes under the same heading as the date. The id is random, so any text will do
    // as long as there is some.
    EXPECT_THAT(TextAt("m_message"), testing::MatchesRegex("Server Date Result: SUCCESS.*, id: .+"));

    Choose("functionDropDown", 2);
    TypeInto("m_userId1Field", Backend::BackendAgent::Instance().CurrentObjectId());
    TapAll({"checkLinkageButton"});
    EXPECT_THAT(TextAt("m_message"), HasSubstr("Check Linkage Result: SUCCESS"));
    // The second id field is still empty here; the next test fills both and its merge succeeds.
    TapAll({"mergeButton"});
    EXPECT_THAT(TextAt("m_message"), HasSubstr("On Merge Result: MISSING_CREDENTIAL"));
}

TEST_F(BackendDemoTest, AMergeThatEndsTheSessionLogsInAgainWithoutShowingTheNewOne) {
    SignUp("ada");
    const std::string primary = TextAt("m_objectIdField");
    TapAll({"logoutButton"});
    Choose("m_loginMethodDropDown", 1);
    // A second account, made as a guest. It is the one logged in when the merge is asked for, yet
    // the first must be the current user afterwards.
    TapAll({"signUpButton"});
    const std::string secondary = TextAt("m_objectIdField");
    Choose("functionDropDown", 2);
    TypeInto("m_userId1Field", primary);
    TypeInto("m_userId2Field", secondary);
    player.Tap("mergeButton");
    // Steps frame by frame instead of using TapAll, because the login that follows soon replaces
    // this message. After 60 frames it gives up, and the comparison below fails with the text then
    // shown.
    for (int frame = 0; frame < 60 && !TextAt("m_message").starts_with("On Merge Result"); ++frame) player.RunFrame();
    EXPECT_EQ(TextAt("m_message"),
              "On Merge Result: SUCCESS, Backend Err Code: -1, message: "
              "{\"sessionToken\":\"***\"}\nNeed relogin");
    player.Wait(1);
    EXPECT_EQ(Backend::BackendAgent::Instance().CurrentObjectId(), primary);
    EXPECT_THAT(TextAt("m_message"), testing::MatchesRegex("Login Result: SUCCESS.*Get Data Directly: [0-9]+"))
        << "the merge's new data";
}

// Comes first, so that the server runs before the game starts.
struct RunningServer {
    // Members are built in this order and destroyed in reverse: the directory exists before the
    // server opens its file there and is removed after the server has stopped. The address is a
    // copy, so it stays valid when a test resets server to stop the process.
    TempDirectory serverFiles;
    std::optional<ServerProcess> server{std::in_place, serverFiles.PathOf("kingdoms.db")};
    const std::string address = server->Address();
};

// Bases are built in the order listed here, so address is filled before the constructor below
// passes it on. In the same way the game ends before its server does.
struct BackendDemoOverHttpTest : RunningServer, BackendDemoTest {
    BackendDemoOverHttpTest() : BackendDemoTest(address) {}
};

TEST_F(BackendDemoOverHttpTest, SignsUpSavesAndCallsAFunctionOnTheServer) {
    // An empty address would run the scene without this server, so the test stops here rather than
    // pass for the wrong reason.
    ASSERT_FALSE(address.empty());
    SignUp("ada");
    EXPECT_THAT(TextAt("m_message"), HasSubstr("Sign Up Result: SUCCESS"));
    TypeInto("m_dataField", "a castle");
    TapAll({"saveDataButton"});
    TapAll({"logoutButton", "loginButton"});
    EXPECT_EQ(TextAt("m_dataField/text"), "a castle");
    Choose("functionDropDown", 1);
    TapAll({"serverDateButton"});
    EXPECT_THAT(TextAt("m_message"), HasSubstr("Server Date Result: SUCCESS"));
}

// The answers reach the demonstration after its own step in a frame, so a sync that would start again shows as a
// fetch that waits at the frame's end.
TEST_F(BackendDemoOverHttpTest, ASyncThatFailsIsNotTriedAgainAndAgain) {
    // The account is made while the server still runs, so that after the restart there is a user
    // to sync, and that sync fails.
    SignUp("ada");
    server.reset();
    Do("restart");
    bool startedAgain = false;
    for (int frame = 0; frame < 120; ++frame) {
        player.RunFrame();
        // Once true it stays true, so a single new start in any of the 120 frames is enough to
        // fail the test.
        startedAgain = startedAgain || Find("BackendDemo").Get<Backend::BackendDemoScript>().m_needFetchData;
    }
    EXPECT_FALSE(startedAgain);
    EXPECT_THAT(TextAt("m_message"), testing::StartsWith("SyncUser Result: BE_ERRORCODE"));
}

struct CloudDemoTest : DemonstrationTest {
    CloudDemoTest() : DemonstrationTest("cloud") {}
};

TEST_F(CloudDemoTest, LinksAGuestAndKeepsItsCopyWithoutShowingASecret) {
    EXPECT_EQ(TextAt("logText"), "WELCOME TO THE CLOUD DEMO.");
    // Tried before there is any authorization data, hence the cancelled result; the steps that
    // follow fetch the data and then link with it.
    TapAll({"signInButton"});
    EXPECT_EQ(TextAt("logText"), "Sign In Backend, BECode BE_CANCELLED, ErrorCode -1, content Auth Data is Empty");

    TapAll({"signUpGuestButton"});
    EXPECT_EQ(TextAt("logText"), "Sign Up Guest Complete");
    TapAll({"loginButton"});
    EXPECT_EQ(TextAt("logText"), "Logging in Complete - SUCCESS");
    TapAll({"getAuthDataButton"});
    EXPECT_THAT(TextAt("logText"), HasSubstr("auth_code: ***"));
    TapAll({"linkToGSButton"});
    EXPECT_EQ(TextAt("logText"), "Link to GS, BECode SUCCESS, ErrorCode -1, content ");
    EXPECT_EQ(TextAt("objectId"), "Object ID: " + Backend::BackendAgent::Instance().CurrentObjectId());
    TapAll({"checkBackendLinkedButton"});
    // The asterisks, dots and question marks are escaped, so they stand for themselves. The
    // guest's id must be masked, while the other one is expected as hexadecimal digits.
    EXPECT_THAT(TextAt("logText"), testing::MatchesRegex("Backend Linked with ANONYMOUS\\? True with ID : \\*\\*\\*"
                                                         "\\.\\.\\. and with GOOGLE \\? True with ID : [0-9a-f]+"));

    TypeInto("cloudUserDataField", "a kingdom");
    TapAll({"cloudSetUserData", "cloudUploadData"});
    EXPECT_EQ(TextAt("logText"), "Upload User Data Complete, Success : True");
    // Emptied by hand, so the text found after the download cannot be what was typed.
    Find("cloudUserDataField").Get<TextField>().SetText("");
    TapAll({"cloudDownloadData", "cloudGetUserData"});
    EXPECT_EQ(TextAt("cloudUserDataField/text"), "a kingdom");

    TapAll({"signOutButton", "checkBackendLinkedButton"});
    EXPECT_EQ(TextAt("logText"), "There is no Current User");
    EXPECT_FALSE(TestLog::Contains("\"auth_code\"")) << "the answer with the code is logged as it came";
}

TEST_F(CloudDemoTest, GoingToTheGameStartsItFromTheBeginningAndDropsWhatIsQueued) {
    TapAll({"signUpGuestButton", "loginButton", "getAuthDataButton"});
    // Tapped straight after one another, so the sign-in can still be queued when the scene is
    // left.
    player.Tap("signInButton");
    player.Tap("goToGameButton");
    Do("until ConsentDialog");
    // The game has to come up through its splash screen, as in a normal start, and get as far as
    // asking for consent.
    EXPECT_EQ(World::Current().Scene().name, SplashScreen::SceneName);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
