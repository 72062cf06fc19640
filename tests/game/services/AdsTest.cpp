/*
 * Shows adverts through AdsManager and checks what the caller hears and what the game does
 * meanwhile. ShowVideo in the fixture records an answer and then runs an extra step of the test,
 * while IsHeld, IsBlocked and GoesOn read the global time scale, volume and back button. A video
 * holds the game, and the answer arrives before the game is released.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Frame.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/menus/MenuManager.h"
#include "platform/adverts/AdNetwork.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using enum AdsCallbackStatus;
using Answers = std::vector<AdsCallbackStatus>;

class AdsTest : public PlayTest {
protected:
    AdsTest() { Do("enter"); }

    void ShowVideo(std::function<void()> afterAnswer = [] {}) {
        AdsManager::ShowVideo(caller.Current(), [this, afterAnswer](AdsCallbackStatus status) {
            answers.push_back(status);
            afterAnswer();
        });
    }

    static bool IsHeld() { return Frame::TimeScale() == 0 && Audio::Current().GlobalVolume() < 0.01f; }
    static bool IsBlocked() { return !UI::MenuManager::Instance().isBackButtonEnabled; }
    static bool GoesOn() { return Frame::TimeScale() == 1 && Audio::Current().GlobalVolume() == 1 && !IsBlocked(); }

    Scope caller;
    Answers answers;
};

TEST_F(AdsTest, AWatchedVideoIsAnsweredOnceWhileTheGameIsStillHeld) {
    ShowVideo([] { EXPECT_TRUE(IsHeld()); });
    Do("wait 4.5");
    EXPECT_EQ(TextAt("AdvertCard/countdownText"), "1");
    EXPECT_TRUE(IsHeld() && IsBlocked());

    Do("wait 0.75");
    // After 5.25 seconds the card has gone, yet the answer is still to come; the two moments must
    // not be taken for one.
    EXPECT_FALSE(IsActive("AdvertCard"));
    EXPECT_EQ(answers, Answers{});

    Do("wait 2");
    EXPECT_EQ(answers, Answers{Success});
    EXPECT_TRUE(GoesOn());
    EXPECT_FALSE(IsActive("GeneralErrorMenu"));
}

TEST_F(AdsTest, ClosingEarlyGivesNoRewardEvenAfterARewardedVideo) {
    ShowVideo();
    Do("wait 6");
    // Closed before its countdown ends, the second video must fail on its own and not inherit the
    // Success of the first.
    ShowVideo();
    Do("wait 4");
    Do("tap AdvertCard/closeButton");
    Do("wait 3");
    EXPECT_EQ(answers, (Answers{Success, Failed}));
    EXPECT_TRUE(GoesOn());
    EXPECT_TRUE(IsActive("GeneralErrorMenu"));
}

TEST_F(AdsTest, WithoutAVideoTheAnswerIsFailureAtOnce) {
    Platform::AdNetwork::Current().Initialize("", {});
    ShowVideo();
    EXPECT_EQ(answers, Answers{Failed});
    EXPECT_TRUE(GoesOn());
    EXPECT_TRUE(IsActive("GeneralErrorMenu"));
}

TEST_F(AdsTest, ATicketSkipsTheVideoAndTheOptionSavesTheTicket) {
    Reactive<double>& tickets = Blackboard::Inventory().skipAdsTicket();
    tickets.Set(2);
    ShowVideo();
    EXPECT_EQ(tickets.Value(), 1);

    NoAdsManager::Instance().PurchaseLimitedNoAdds();
    ShowVideo();
    // Still 1: the bought option answers Success without taking a ticket.
    EXPECT_EQ(tickets.Value(), 1);
    EXPECT_EQ(answers, (Answers{Success, Success}));
    EXPECT_TRUE(GoesOn());
}

TEST_F(AdsTest, TheGameGoesOnWhateverTheCallerDoes) {
    // The first answer starts another video from inside its own callback, and the answer to that
    // one throws. The game must stay held for the second video and be released in spite of the
    // exception.
    ShowVideo([this] { ShowVideo([] { throw std::runtime_error("a careless caller"); }); });
    Do("wait 6");
    EXPECT_TRUE(IsHeld());
    player.Wait(6);
    EXPECT_TRUE(TestLog::TakeError("a careless caller"));
    EXPECT_TRUE(GoesOn());

    ShowVideo([] { ADD_FAILURE() << "the second caller takes over"; });
    ShowVideo();
    player.Wait(6);
    ShowVideo();
    caller.End();
    player.Wait(6);
    // Two came from the nested videos and one from the caller that took over. The replaced caller
    // and the one whose scope ended add nothing.
    EXPECT_EQ(answers, (Answers{Success, Success, Success}));
    EXPECT_TRUE(GoesOn());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
