/*
 * Checks the game's clock and what is built on it: first opening, sessions, time away and the
 * regular ticks. The clock follows a server's time when it has one and otherwise the device's, and
 * the simulated host lets a test move the device's clock on its own. Tests without a network must
 * therefore switch it off at the point where the server should stop answering.
 */
#include <thread>

#include "engine/scene/Frame.h"
#include "game/core/events/GameEvents.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/core/time/TimeState.h"
#include "game/root/AppState.h"
#include "game/support/GameTest.h"
#include "platform/UnreliableServer.h"
#include "platform/connection/ServiceConnection.h"

namespace Tarnvale::Hollowmere {
namespace {

class TimeTest : public GameTest {
protected:
    static int Sessions() { return AppState::Instance().time->sessionCount.Value(); }
    static void SetNetwork(bool isUp) { Platform::ServiceConnection::Current().isReachable = isUp; }
    // Positive when the game's clock is behind the device's, and negative when it is ahead.
    double SecondsBehindDevice() const { return (host.Now() - TimeCheatDetector::CurrentTime()).TotalSeconds(); }
};

TEST_F(TimeTest, TheFirstStartIsRememberedAndCountsOneSession) {
    Start();
    const DateTime firstOpen = Blackboard::Time().FirstOpenTime();
    EXPECT_EQ(firstOpen, TimeCheatDetector::CurrentTime());
    EXPECT_EQ(Sessions(), 1);

    Restart(1000);
    EXPECT_EQ(Blackboard::Time().FirstOpenTime(), firstOpen);
    EXPECT_NEAR(Blackboard::Time().TimeSinceFirstOpen(), 1000, 1);
    EXPECT_EQ(Sessions(), 2);
}

TEST_F(TimeTest, OnlyAnAbsenceBeyondTheLimitIsANewSession) {
    // Without a server the skipped device time is what counts. An absence of exactly the limit is
    // still the same session, and one second more begins a new one.
    SetNetwork(false);
    Start();
    Blackboard::Time().TrySetLastActiveTime();

    host.Skip(Tuning().session.secondsForNewSession);
    EXPECT_FALSE(Blackboard::Time().IsEligibleForNewSession());
    host.Skip(1);
    EXPECT_TRUE(Blackboard::Time().IsEligibleForNewSession());
}

TEST_F(TimeTest, AReturnIsJudgedOnceTheServerHasAnswered) {
    Start();
    Away(1000);
    EXPECT_NEAR(Blackboard::Time().SecondsSinceLastSession(), 1000, 1);
    EXPECT_EQ(Sessions(), 2);
}

TEST_F(TimeTest, TimePlayedBeforeAQuitIsNotTimeAway) {
    Start();
    // Only the 20 seconds after the quit count as away, not 120.
    RunSeconds(100);
    Restart(20);
    EXPECT_NEAR(Blackboard::Time().SecondsSinceLastSession(), 20, 1);
}

TEST_F(TimeTest, TicksComeAtTheirRates) {
    Start();
    double framed = 0;
    int gameTicks = 0;
    int seconds = 0;
    int fiveMinutes = 0;
    // The handlers refer to these local counters and are subscribed for good, so the game must not
    // tick after the test's body has ended.
    Blackboard::Time().OnTick().Subscribe(Forever(), [&](float delta) { framed += delta; });
    Blackboard::Time().OnGameTick().Subscribe(Forever(), [&] { ++gameTicks; });
    Blackboard::Time().OnTickEverySec().Subscribe(Forever(), [&] { ++seconds; });
    GameEvents::Get().OnEveryFiveMinute.Subscribe(Forever(), [&] { ++fiveMinutes; });

    RunSeconds(299);
    EXPECT_EQ(fiveMinutes, 0);
    RunSeconds(1);
    EXPECT_EQ(fiveMinutes, 1);
    EXPECT_EQ(seconds, 300);
    // 1000 ticks in 300 seconds make one every 0.3 seconds.
    EXPECT_EQ(gameTicks, 1000);
    EXPECT_NEAR(framed, 300, 0.01);
}

TEST_F(TimeTest, TheServersTimeOutlastsAMovedClockAndAFailedRequest) {
    Start();
    // The network goes only after the start, so a server time is already known. The device's clock
    // then jumps 5000 seconds ahead and the game's clock must not follow. The 10 seconds played
    // move both alike and leave the gap as it is.
    SetNetwork(false);
    Away(5000);
    RunSeconds(10);
    EXPECT_NEAR(SecondsBehindDevice(), 5000, 1);
}

TEST_F(TimeTest, TheServersTimeGoesOnWhileTheGameIsHeld) {
    const DateTime before = TimeCheatDetector::CurrentTime();
    Frame::SetTimeScale(0);
    // With the time scale at 0 the game's time stands still, but frames worth five seconds still
    // move the server's time by 5.
    RunFrames(5 * SimulatedHost::FramesPerSecond);
    EXPECT_EQ((TimeCheatDetector::CurrentTime() - before).TotalSeconds(), 5);
}

TEST_F(TimeTest, WithoutAServerTheDevicesClockServes) {
    SetNetwork(false);
    Start();
    host.Skip(5000);
    EXPECT_EQ(SecondsBehindDevice(), 0);
}

TEST_F(TimeTest, AServerTimeMoreThanADayFromTheDevicesIsNotTrusted) {
    Start();
    Platform::UnreliableServer server;
    TimeCheatDetector& clock = TimeCheatDetector::Instance();
    clock.url = server.address;
    int done = 0;
    clock.OnRequestDone().Subscribe(Forever(), [&] { ++done; });
    // Answers 25 hours off either way are refused, which leaves the device's clock in use and a
    // gap of 0. The answer 23 hours ahead is taken, so the device is 82,800 seconds behind the
    // game's clock.
    for (const double hours : {-25.0, 25.0, 23.0}) {
        SCOPED_TRACE(hours);
        const DateTime answer = host.Now().AddHours(hours);
        server.SetFault({Platform::UnreliableServer::Fault::Answer, {200, answer.ToString()}});
        clock.CheckCheat();
        for (const int asked = done; done == asked;) {
            // The answer comes from a real server and needs real time, while the frames carry the
            // simulated game on until the request is reported as done.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames();
        }
        EXPECT_NEAR(SecondsBehindDevice(), hours == 23 ? -23 * 3600 : 0, 2);
    }
    EXPECT_TRUE(TestLog::Contains("is more than a day from this device's, and is not trusted"));
}

TEST_F(TimeTest, OnlyOneRequestIsUnderWayAtATime) {
    Start();
    int done = 0;
    TimeCheatDetector::Instance().OnRequestDone().Subscribe(Forever(), [&] { ++done; });
    TimeCheatDetector::Instance().CheckCheat();
    // Leaving and coming back while the first request is under way must not add a second one.
    Away(0);
    RunSeconds(1);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
