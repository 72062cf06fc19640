/*
 * Runs consent, the more-games page and timed interstitials on top of `LUMOAgent`. The timers only
 * mark an interstitial as due; one appears when a caller asks for it and the agent has it cached.
 * Each page shown here goes up behind a black blocker, which is taken down when the page closes or
 * when the agent refuses to show it.
 */
#include "game/services/crosspromo/CrossPromoteManager.h"

#include "engine/scene/Timers.h"
#include "game/services/LogText.h"
#include "game/services/crosspromo/lumo/LUMOAgent.h"
#include "game/services/dispatch/MainThreadDispatcher.h"
#include "game/services/dispatch/MainThreadJobQueue.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

using Corvantis::Common::MainThreadDispatcher;
using Corvantis::Common::MainThreadJobQueue;
using Corvantis::LUMO::LUMOAgent;

constexpr double SecondsToFirstInterstitial = 300;
constexpr double SecondsBetweenInterstitials = 600;

}  // namespace

void CrossPromoteManager::OnStarted() {
    After(UntilDestroyed(), SecondsToFirstInterstitial, [this] {
        ReadyInterstitial();
        // Due at 300, 900, 1500 seconds and so on. Missed turns do not add up, as the flag is
        // merely set again.
        Every(UntilDestroyed(), SecondsBetweenInterstitials, [this] { ReadyInterstitial(); });
    });

    LUMOAgent& agent = LUMOAgent::Instance();
    agent.initClient();
    agent.connect(UntilDestroyed(), OnConnectLUMO);
}

void CrossPromoteManager::OnConnectLUMO(bool success) {
    Log::Info("On Connect LUMO Success: {}", LogText::Of(success));
}

void CrossPromoteManager::ShowConsent(Lifetime owner, std::function<void()> onConsent) {
    // Kept before the check, so existing consent and a later approval answer through the same
    // slot.
    callback.Keep(std::move(owner), std::move(onConsent));
    LUMOAgent& agent = LUMOAgent::Instance();
    if (agent.isConsentGiven()) return callback.Answer();

    agent.showConsent(PrivacyPage, UntilDestroyed(), [self = Ref<CrossPromoteManager>(*this)](bool isApproved) {
        // The decision is acted on as a queued job, not inside the agent's callback.
        MainThreadJobQueue::wkr()->AddJob([self, isApproved] { self->ConsentApproved(isApproved); });
    });
}

void CrossPromoteManager::ConsentApproved(bool isApproved) {
    if (isApproved) {
        callback.Answer();
    } else {
        Engine::Current().RequestQuit();
    }
}

void CrossPromoteManager::ShowMoreGames() {
    Log::Info("Try show more games");
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    // After a refusal the agent never calls back, so the blocker has to be closed here.
    if (!LUMOAgent::Instance().showMoreGame(UntilDestroyed(), CloseBlockerMenu)) CloseBlockerMenu();
}

void CrossPromoteManager::ShowInterstitialIfReady(Lifetime owner, std::function<void()> onClosed,
                                                  const std::string& location) {
    if (!readyStitial) return;
    LUMOAgent& agent = LUMOAgent::Instance();
    if (!agent.isInterstitialReady(location)) {
        // The flag stays set, so the next call tries again without waiting for the timer.
        return Log::Info("<color=orange>[Intersitial]</color> Intersitial lumo not ready");
    }

    onInterClosedCallback.Keep(std::move(owner), std::move(onClosed));
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    if (!agent.showInterstitial(location, UntilDestroyed(), [this] { InterstitialClosed(); })) {
        Log::Info("<color=orange>[Intersitial]</color> Intersitial lumo ready but unable to be shown");
        // A refused show ends like a closed one: the caller's callback still runs, and the next
        // turn waits for the timer.
        InterstitialClosed();
    }
}

void CrossPromoteManager::InterstitialClosed() {
    onInterClosedCallback.Answer();
    readyStitial = false;
    CloseBlockerMenu();
}

void CrossPromoteManager::CloseBlockerMenu() {
    MainThreadDispatcher::Instance().enqueue([] { UI::BlockerHUD::Instance().Hide(); });
}

}  // namespace Tarnvale::Hollowmere
