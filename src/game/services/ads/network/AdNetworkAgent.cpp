/*
 * Wraps the advert network in one registered component. A video moves from Idle to Pending when it
 * is shown, to Due when the network reports its end, and back to Idle when OnUpdate delivers the
 * answer after a short delay. The game is held from the show until that answer, unless the answer
 * starts another video. Interstitials take a simpler path: they are loaded ahead, answered on
 * closing, and do not hold the game.
 */
#include "game/services/ads/network/AdNetworkAgent.h"

#include "engine/audio/Audio.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "game/services/ads/network/AdNetworkSettings.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Corvantis::Ads {

using namespace Tarnvale;
using namespace Tarnvale::Platform;
using Common::RegisteredInstance;

namespace {

constexpr float MutedVolume = 0.001f;

AdNetwork& Network() {
    return AdNetwork::Current();
}

const AdNetworkSettings& Settings() {
    return AdNetworkSettings::Instance();
}

void Print(const std::string& line) {
    if (Settings().isLogging()) Log::Info("{}", line);
}

// The premium setting wins over the banner setting: with both on, only rewarded videos are
// requested.
std::vector<AdUnit> WantedUnits() {
    if (Settings().isPremiumUser()) return {AdUnit::RewardedVideo};
    if (Settings().isBanner()) return {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner};
    return {AdUnit::RewardedVideo, AdUnit::Interstitial};
}

}  // namespace

AdNetworkAgent& AdNetworkAgent::Instance() {
    createInstanceIfNeeded();
    return *RegisteredInstance<AdNetworkAgent>();
}

// Instance() dereferences the registration right after this call, so it relies on OnCreated having
// run by the time the component is added.
void AdNetworkAgent::createInstanceIfNeeded() {
    if (!RegisteredInstance<AdNetworkAgent>()) World::Current().Root().AddChild("AdNetwork").Add<AdNetworkAgent>();
}

void AdNetworkAgent::OnCreated() {
    // A second agent removes its own object before init, so the network is not started twice and
    // no event is handled twice.
    if (RegisteredInstance<AdNetworkAgent>()) return GetObject().Destroy();
    RegisteredInstance<AdNetworkAgent>() = *this;
    init();
}

void AdNetworkAgent::init() {
    World::Current().KeepAcrossScenes(GetObject());
    Print("Initializing the advert network");
    Network().options.debugsAdapters = Settings().isLogging();
    Network().Initialize(Settings().AppKey(), WantedUnits());
    Network().options.tracksNetworkState = Settings().isServer2ServerEnabled();

    Network().OnVideoEvent().Subscribe(UntilDestroyed(), [this](VideoEvent event) { onVideoEvent(event); });
    // Premium players get neither the interstitial subscription nor the first load. For the others
    // this load fills the first interstitial, and each closing asks for the next.
    if (Settings().isPremiumUser()) return;
    Network().OnInterstitialEvent().Subscribe(UntilDestroyed(),
                                              [this](InterstitialEvent event) { onInterstitialEvent(event); });
    Network().LoadInterstitial();
}

void AdNetworkAgent::OnFocusChanged(bool hasFocus) {
    Network().options.isPaused = !hasFocus;
}

void AdNetworkAgent::validateIntegration() const {
    Network().ValidateIntegration();
}

void AdNetworkAgent::setConsent(bool isGiven) {
    Network().options.hasConsent = isGiven;
}

void AdNetworkAgent::setUserId(std::string userId) {
    Network().options.userId = std::move(userId);
}

// With server-to-server rewards on, these are cleared before each video's answer, so they have to
// be set again for the next video.
void AdNetworkAgent::setServerParams(std::map<std::string, std::string> parameters) {
    Network().options.rewardParameters = std::move(parameters);
}

bool AdNetworkAgent::isVideoAdsAvailable(const std::string& placement) const {
    // A named placement must be below its cap and a video must be loaded. The default placement
    // has no cap check.
    return (placement.empty() || !Network().IsPlacementCapped(placement)) && Network().IsVideoAvailable();
}

bool AdNetworkAgent::showVideoAds(const std::string& placement, Lifetime owner, std::function<void(bool)> callback) {
    if (!Network().IsVideoAvailable()) {
        Print("Video Ads Not Available");
        return false;
    }

    // Callback, stage and reward flag are set before the network is called, so that an event
    // raised during ShowVideo already finds them. Resetting the flag keeps an earlier reward from
    // counting for this video.
    m_videoAdsCallback.Keep(std::move(owner), std::move(callback));
    m_videoStage = VideoStage::Pending;
    m_videoRewarding = false;
    holdGame();
    try {
        Network().ShowVideo(placement);
        return true;
    } catch (const std::exception& failure) {
        LogFailure("showing a video", failure);
        // Undoes everything done above, so that a false return leaves the game running and the
        // callback forgotten.
        releaseGame();
        m_videoAdsCallback.Forget();
        m_videoStage = VideoStage::Idle;
        return false;
    }
}

void AdNetworkAgent::onVideoEvent(VideoEvent event) {
    Print(fmt::format("Rewarded video: {}", EnumName(event)));
    // Once the answer has been given, a late reward or a repeated closing changes nothing.
    if (m_videoStage == VideoStage::Idle) return;
    if (event == VideoEvent::Rewarded) m_videoRewarding = true;
    // The end does not answer at once, because the reward may arrive after it. Closed at 10.0 and
    // Rewarded at 10.2 still gives true, as the answer waits until just after 10.3. A failed show
    // takes the same path and answers false unless a reward was reported.
    if (event == VideoEvent::Closed || event == VideoEvent::ShowFailed) {
        m_videoStage = VideoStage::Due;
        m_startTime = Frame::Time(Clock::Real);
    }
}

void AdNetworkAgent::OnUpdate() {
    // Real time is needed here, because the held game has a time scale of 0.
    if (m_videoStage == VideoStage::Due && Frame::Time(Clock::Real) - m_startTime > INTERVAL_TIME + Frame::Tolerance) {
        prepareReturnVideoCallback();
    }
}

// The game must go on even when the caller fails, and must stay held when the caller starts the next video.
void AdNetworkAgent::prepareReturnVideoCallback() {
    // Cleared before the answer, so that parameters which the callback sets for its next video
    // survive.
    if (Settings().isServer2ServerEnabled()) Network().options.rewardParameters.clear();
    // Idle must come before the answer: if the callback starts another video the stage becomes
    // Pending, and the check below then leaves the game held.
    m_videoStage = VideoStage::Idle;
    Guarded("answering a video", [this] { m_videoAdsCallback.Answer(m_videoRewarding); });
    if (m_videoStage == VideoStage::Idle) releaseGame();
}

void AdNetworkAgent::holdGame() {
    // A video started from the previous one's answer finds the scale already at 0. Keeping the
    // first value, say 1, lets the later release restore 1 and not 0.
    if (!m_timeScaleNow) m_timeScaleNow = Frame::TimeScale();
    Audio::Current().SetGlobalVolume(MutedVolume);
    Frame::SetTimeScale(0);
}

void AdNetworkAgent::releaseGame() {
    // Does nothing when the game is not held, so a second release cannot overwrite a time scale
    // set since.
    if (!m_timeScaleNow) return;
    Audio::Current().SetGlobalVolume(1);
    Frame::SetTimeScale(*m_timeScaleNow);
    m_timeScaleNow.reset();
}

bool AdNetworkAgent::isInterstitialsAvailable(const std::string& /*placement*/) {
    if (Settings().isPremiumUser()) return false;
    if (Network().IsInterstitialReady()) return true;
    // A miss also requests a load, so a later call can succeed.
    Network().LoadInterstitial();
    return false;
}

bool AdNetworkAgent::showInterstitials(const std::string& placement, Lifetime owner, std::function<void()> onClosed) {
    if (!isInterstitialsAvailable(placement)) return false;
    m_interstitialCallback.Keep(std::move(owner), std::move(onClosed));
    Network().ShowInterstitial(placement);
    return true;
}

void AdNetworkAgent::onInterstitialEvent(InterstitialEvent event) {
    Print(fmt::format("Interstitial: {}", EnumName(event)));
    if (event != InterstitialEvent::Closed) return;
    // Requested before the callback runs, so that a failing callback cannot prevent the next load.
    Network().LoadInterstitial();
    m_interstitialCallback.Answer();
}

void AdNetworkAgent::showBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    if (Settings().isPremiumUser()) return;
    // A capped placement shows no banner, and the caller is not told.
    if (placement.empty() || !Network().IsPlacementCapped(placement)) Network().LoadBanner(size, position, placement);
}

void AdNetworkAgent::deleteBanner() {
    Network().DestroyBanner();
}

}  // namespace Corvantis::Ads
