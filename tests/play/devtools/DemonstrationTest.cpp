#include <gmock/gmock.h>

#include "game/services/backend/BackendAgent.h"
#include "platform/review/AppStore.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::HasSubstr;

// A demonstration scene, opened as --demo opens it, on a data directory of its own.
struct DemonstrationTest : PlayTest {
    explicit DemonstrationTest(std::string name) : PlayTest([name] { Launch({.demonstration = name}); }) {
        player.Wait(0.5);
    }

    void TapAll(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) player.Tap(path);
        player.Wait(0.5);
    }

    std::string AnalyticsLog() const { return dataDirectory.Read("analytics.log"); }
};

struct AnalyticsDemoTest : DemonstrationTest {
    AnalyticsDemoTest() : DemonstrationTest("analytics") {}
};

TEST_F(AnalyticsDemoTest, EachAdapterTellsOfTheEventsThatItTakes) {
    TapAll({"constructDependenciesButton", "initializeButton"});
    TapAll({"sendCustomEventButton", "firstOpenButton", "levelStartButton", "tutorialStepButton",
            "earnVirtualCurrencyButton", "spendVirtualCurrencyDpubleButton", "sendFirstPurchaseEventButton"});
    player.Tap("adsActionDropdown");
    player.Tap("adsActionDropdown/option2");
    EXPECT_FALSE(IsActive("adsActionDropdown/list"));
    EXPECT_EQ(TextAt("adsActionDropdown/caption"), "AdComplete");
    TapAll({"sendAdsEventButton"});

    const std::string log = AnalyticsLog();
    EXPECT_THAT(log, HasSubstr(R"("service":"app-events","event":"test_custom_event")"));
    EXPECT_THAT(log, HasSubstr(R"("enemyName":"El Diablo")"));
    EXPECT_THAT(log, HasSubstr(R"("service":"engine","event":"first_open")"));
    EXPECT_THAT(log, HasSubstr(R"("service":"gameplay")"));
    EXPECT_THAT(log, HasSubstr(R"("event":"ad_complete")"));
    // It takes no events, and says so only in the log.
    EXPECT_TRUE(TestLog::Contains("[Attribution]</color> Initializing..."));
    EXPECT_TRUE(TestLog::Contains("[Gameplay]</color> Double amount type is not supported"));
}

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

    TapAll({"constructDependenciesButton", "initializeButton", "firstOpenButton"});
    EXPECT_THAT(AnalyticsLog(), HasSubstr(R"("event":"first_open")"));
}

TEST(DemonstrationNamesTest, AnUnknownNameListsThemAll) {
    try {
        FindDemonstration("nowhere");
        FAIL();
    } catch (const std::invalid_argument& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("\"nowhere\""));
        EXPECT_THAT(refusal.what(), HasSubstr(DemonstrationNames()));
    }
    EXPECT_EQ(FindDemonstration("analytics").scene, "StandardAnalyticsDemo");
}

struct RatingDemoTest : DemonstrationTest {
    RatingDemoTest() : DemonstrationTest("rate-us") {}
};

TEST_F(RatingDemoTest, BothWaysReachTheStore) {
    TapAll({"directButton"});
    EXPECT_TRUE(IsActive(Platform::AppStore::NotListedTemplate));
    player.Back();
    TapAll({"dialogButton"});
    EXPECT_TRUE(TestLog::Contains("[Rate Us]</color> Requesting rate us..."));
}

struct SandboxTest : DemonstrationTest {
    SandboxTest() : DemonstrationTest("sandbox") {}
};

TEST_F(SandboxTest, SignsUpAGuestByHand) {
    EXPECT_FALSE(Backend::BackendAgent::Instance().IsCurrentUserAvailable());
    TapAll({"signUpAnonymous"});
    player.Wait(1);
    EXPECT_TRUE(Backend::BackendAgent::Instance().IsCurrentUserAvailable());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
