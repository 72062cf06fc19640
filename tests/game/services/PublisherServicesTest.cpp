/*
 * Checks that no service records anything before consent, and which services each event reaches
 * afterwards. The services are added to the scene, Start builds the root, and AskForConsent shows
 * the dialog; its callback then initialises the analytics. The services log to one file, a JSON
 * object per line, which TakeEvents reads and empties. A test therefore has to answer the dialog
 * first and take the events after each group it sends.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/core/wallet/Inventory.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/support/GameTest.h"
#include "game/variables/SharedAssets.h"
#include "game/variables/types/PayloadEvents.h"
#include "platform/adverts/AdNetwork.h"
#include "platform/analytics/AnalyticsChannel.h"
#include "platform/crosspromo/ConsentDialog.h"
#include "platform/social/SocialNetwork.h"
#include "scenes/services/StartUpServices.h"

namespace Tarnvale::Hollowmere {
namespace {

using Platform::AnalyticsChannel;
using testing::ElementsAre;
using testing::IsEmpty;

// The services as the start-up scene has them, before anything has asked for consent.
class PublisherServicesTest : public GameTest {
protected:
    PublisherServicesTest() { StartWithServices(); }

    void StartWithServices() {
        AddStartUpServices(Scene());
        Start();
    }

    // Analytics are initialised from the callback, so they stay closed until consent is settled,
    // whether by the dialog or by an answer remembered from before.
    void AskForConsent() {
        CrossPromoteManager::Instance().ShowConsent(Forever(),
                                                    [] { AnalyticsManager::Instance().InitializeAnalytics(); });
    }

    // The dialog is used without a null check, so call this only on a start where consent has not
    // been given yet.
    void Answer(bool accepted) {
        AskForConsent();
        Dialog()->Close(accepted);
        RunFrames(2);
    }

    static Platform::ConsentDialog* Dialog() { return World::Current().Root().FindBelow<Platform::ConsentDialog>(); }
    static bool NetworkHasConsent() { return Platform::AdNetwork::Current().options.hasConsent; }

    static void SendToEveryService() {
        AnalyticsManager::Instance().SendAdEvent(AdEventType::AdComplete, AdEventLocation::Plane);
        AnalyticsManager::Instance().SendProgression(3);
        Platform::SocialNetwork::Current().ActivateApp();
    }

    // The events logged since the last call, each as "service: event". Their parameters are then in `parameters`.
    std::vector<std::string> TakeEvents() {
        // Emptying the file after reading is what limits the next call to newer events. Entry i of
        // `parameters` belongs to entry i of the returned list, and is gone after the next call.
        std::istringstream lines(dataDirectory.Read(AnalyticsChannel::FileName));
        dataDirectory.Write(AnalyticsChannel::FileName, "");
        std::vector<std::string> events;
        parameters.clear();
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            events.push_back(event["service"].AsString() + ": " + event["event"].AsString());
            parameters.push_back(event["parameters"]);
        }
        return events;
    }

    std::vector<Json> parameters;
};

TEST_F(PublisherServicesTest, DecliningQuitsWithNothingRecordedAndIsAskedAgain) {
    SendToEveryService();
    Answer(false);
    SendToEveryService();
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_FALSE(NetworkHasConsent());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // The second start reads the same data directory. A refusal is not remembered, so the dialog
    // must appear again.
    Quit();
    StartWithServices();
    AskForConsent();
    EXPECT_TRUE(Dialog());
}

TEST_F(PublisherServicesTest, ConsentReachesTheAdvertNetworkOnlyOnceGivenAndIsRemembered) {
    EXPECT_FALSE(NetworkHasConsent());
    // These events come too early and are dropped, not held back: the log is still empty after
    // consent is given below.
    SendToEveryService();
    Answer(true);
    EXPECT_TRUE(NetworkHasConsent());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Quit();
    // The stored consent reaches the advert network during the start, before anything asks. Asking
    // then shows no dialog but still runs the callback, without which the purchase below would not
    // be logged.
    StartWithServices();
    EXPECT_TRUE(NetworkHasConsent());
    AskForConsent();
    EXPECT_FALSE(Dialog());
    AnalyticsManager::Instance().SendItemPurchase("warp");
    EXPECT_THAT(TakeEvents(), ElementsAre("app-events: Item Purchase", "engine: Item Purchase"));
}

TEST_F(PublisherServicesTest, EachEventReachesTheServicesThatTakeIt) {
    Answer(true);

    auto& onAdsEvent = SharedAssets::Get<PlumeAssets::AdsEventGameEvent>("onAdsEvent");
    // The start of an advert is recorded nowhere. The first record already carries "ad_complete",
    // so all four come from the second event.
    onAdsEvent.Raise({AdEventType::AdStart, AdEventLocation::Plane});
    onAdsEvent.Raise({AdEventType::AdComplete, AdEventLocation::Plane});
    ASSERT_THAT(TakeEvents(),
                ElementsAre("app-events: ads_event", "gameplay: ad", "engine: ad_complete", "attribution: RV_finish"));
    EXPECT_EQ(parameters[0].ToString(), R"({"is_rewarded":"True","ad_action":"ad_complete","ad_click_id":"Plane"})");
    EXPECT_EQ(parameters[3].ToString(), R"({"Placement":"Plane"})");

    auto& onJourneyEvent = SharedAssets::Get<PlumeAssets::JourneyEventGameEvent>("onJourneyEvent");
    onJourneyEvent.Raise({JourneyEventType::JourneyStep, JourneyEventName::TutorialShop});
    onJourneyEvent.Raise({JourneyEventType::JourneyStart, JourneyEventName::TutorialShop});
    ASSERT_THAT(TakeEvents(), ElementsAre("app-events: tutorial_begin", "engine: tutorial_start",
                                          "app-events: JourneyStart", "engine: JourneyStart"));
    // The journey's name is itself the parameter's key, with 1 as its value. Index 2 is the
    // app-events record of JourneyStart.
    EXPECT_EQ(parameters[2]["TutorialShop"].AsInt(), 1);

    // "Elapsed Time" is in hours: 7200 seconds give 2. The tolerance of 0.01 hours is 36 seconds,
    // which leaves room for the frames that run in this test.
    Away(2 * 3600);
    SharedAssets::Get<PlumeAssets::FeedbackEventGameEvent>("onFeedbackEvent").Raise({FeedbackAction::Submitted});
    ASSERT_THAT(TakeEvents(), ElementsAre("app-events: User Feedback", "engine: User Feedback"));
    EXPECT_EQ(parameters[0]["feedback_action"].AsString(), "Submitted");
    EXPECT_NEAR(parameters[0]["Elapsed Time"].AsDouble(), 2, 0.01);
}

TEST_F(PublisherServicesTest, TheWalletsPoolsReachOnlyTheServiceThatTakesDoubles) {
    Answer(true);
    // The gift is not reported at once but pooled, and 151 seconds are enough for the pools to be
    // sent. The amount is scaled down, 2e9 coins being reported as 2. The spending pool is sent as
    // well, although nothing was spent, and no other service hears of either.
    Blackboard::Inventory().Give(TransactionType::Coins, 2e9);
    RunSeconds(151);
    ASSERT_THAT(TakeEvents(), ElementsAre("app-events: earn_currency", "app-events: spend_currency"));
    EXPECT_EQ(parameters[0]["value"].AsDouble(), 2);
}

TEST_F(PublisherServicesTest, TheServicesServeOnAfterARelaunch) {
    Answer(true);
    Templates::Register("Again", AddStartUpServices);
    // Loading this scene adds the start-up services a second time, and Relaunch then rebuilds the
    // root. The later copies must give way: one CrossPromoteManager remains, and one upgrade gives
    // two records, where doubled services would give more.
    World::Current().LoadScene("Again");
    RunFrames();
    Relaunch();

    bool isFetched = false;
    // The callback writes to a local variable, so the frames that may call it have to run before
    // the test returns.
    RemoteConfigManager::Instance().GetConfigurations(Forever(), [&] { isFetched = true; });
    AskForConsent();
    RunSeconds(1);
    EXPECT_TRUE(isFetched);
    EXPECT_TRUE(TestLog::Contains("Get config done, origin Remote"));
    EXPECT_EQ(World::Current().Root().FindAllBelow<CrossPromoteManager>().size(), 1u);
    AnalyticsManager::Instance().SendOfflineCoinUpgrade(1);
    EXPECT_EQ(TakeEvents().size(), 2u);
}

TEST_F(PublisherServicesTest, TheLogIsBounded) {
    AnalyticsChannel channel("test");
    channel.Open();
    // Each event is a quarter of the limit before its JSON wrapping is added, so 13 of them exceed
    // the limit more than three times over. One is left in the current file and fewer than five in
    // the older one; at least eight have been discarded, as the older file is replaced and not
    // added to.
    const std::string event(AnalyticsChannel::MaxFileBytes / 4, 'x');
    for (int count = 0; count < 13; ++count) channel.Record(event);
    EXPECT_EQ(TakeEvents().size(), 1u);
    EXPECT_LT(dataDirectory.Read(AnalyticsChannel::OlderFileName).size(), 5 * event.size());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
