/*
 * Runs the start-up as a chain of callbacks: clock check, composition root, remote flags, logos,
 * consent, analytics, sign-in, cloud data and finally the scene change. The steps are bound to the
 * scope `chain`, so GiveUp stops the run by ending it. The tips change beside the chain on a scope
 * of their own. The loading bar shows fixed marks set by the steps, from 5 to 100, and not a
 * measured amount of work.
 */
#include "game/root/startup/SplashScreen.h"

#include <cmath>

#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "game/core/events/GameEvents.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/root/AppInstaller.h"
#include "game/services/LogText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/backend/cloud/Cloud.h"
#include "game/services/cloudsave/CloudSaveResolver.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/tutorials/sequences/intro/RiruRuvorivIntro.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/popups/NotificationMenu.h"
#include "platform/social/SocialNetwork.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace Tools::CloudWrapper;

constexpr double SecondsPerTip = 2;
// For both flags 0 means not yet agreed, and the Agree methods store 1.
constexpr char disclaimerPrefsKey[] = "disclaimer";
constexpr char wipePrefsKey[] = "wipe_1";

}  // namespace

void SplashScreen::OnStarted() {
    TimeCheatDetector& clock = TimeCheatDetector::Instance();
    // Subscribed before the check is started, so an answer that comes at once is not missed. First
    // lets one answer through, so the root is created only once, and the answer's content is not
    // looked at.
    clock.OnRequestDone().AsStream().First().Subscribe(chain.Begin(UntilDestroyed()), [this] { CreateRoot(); });
    clock.CheckCheat();

    // Picks a tip at once, since the timer would otherwise leave the first one in place until its
    // first tick.
    RandomizeTips();
    Every(changingTips.Begin(UntilDestroyed()), SecondsPerTip, [this] { RandomizeTips(); });
}

// Rebuilds the text on every frame, so the other methods only change the slider or the tip index.
// A slider value of 0.25 shows as 25, and 0.101 is rounded up to 11.
void SplashScreen::OnUpdate() {
    const float percentage = std::ceil(loadingSlider->Value().Value() * 100);
    loadingText->SetText(fmt::format("({:.0f} / 100) {}", percentage, Translate(loadingTips.at(iTips))));
}

// Each draw ignores the last one, so the same tip can come up twice in a row.
void SplashScreen::RandomizeTips() {
    iTips = Random::Below(static_cast<int>(loadingTips.size()));
}

// Takes a percentage and stores a fraction: 75 becomes 0.75.
void SplashScreen::SetProgress(float percentage) {
    loadingSlider->SetValue(percentage / 100);
}

// A failure can arrive in two ways, as an exception while the template is created or as a
// non-empty Failure value of the root. Either one keeps the chain from reaching FetchRemoteFlags.
void SplashScreen::CreateRoot() {
    Log::Info("Instantiating AppInstaller...");
    try {
        Templates::Create(appInstaller, GetObject());
        const AppInstaller& root = AppInstaller::Instance();
        // The subscription lasts as long as the chain, so a failure reported during a later step
        // also ends the start-up.
        root.Failure().Subscribe(chain.Current(), [this](const std::string& reason) {
            if (!reason.empty()) GiveUp(reason);
        });
        // Only stops this method; giving up is left to the subscription above.
        if (!root.Failure().Value().empty()) return;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return GiveUp(failure.what());
    }
    Log::Info("AppInstaller done...");

    // Only now are there settings for the fanfare and the music to follow.
    AudioManager::Instance().Initialize();
    FetchRemoteFlags();
}

void SplashScreen::FetchRemoteFlags() {
    Log::Info("Downloading the remote configuration");
    SetProgress(5);
    RemoteConfigManager::Instance().GetConfigurations(chain.Current(), [this] {
        // The sprite is swapped before ShowLogos begins the fades.
        if (RemoteConfigManager::Instance().configData.chineseNewYear) titleScreen->SetSprite(cnyTitleScreen);
        ShowLogos();
    });
}

void SplashScreen::ShowLogos() {
    Log::Info("Show splashscreen");
    // Join fades the second logo together with the first, so the pair takes one fade. With delay 1
    // and logoFadeDuration 0.5, the logos appear from 1 to 1.5, the fader covers them from 2.5 to
    // 3, and the art fades in from 3 to 4, as it uses delay for its length. The loading bar
    // follows at 4.
    Sequence()
        .AppendInterval(delay)
        .AppendCallback([this] { AudioManager::Instance().Play(fanfare); })
        .Append(FadeTo(*makerLogo, 1, logoFadeDuration))
        .Join(FadeTo(*partnerLogo, 1, logoFadeDuration))
        .AppendInterval(delay)
        .Append(FadeTo(*fader, 1, logoFadeDuration).Eased(Ease::InQuad))
        .AppendCallback([this] { AudioManager::Instance().Play(introAudioName); })
        .Append(FadeTo(*splashArt, 1, delay).OnComplete([this] { kingdomLogo->SetActive(true); }))
        .OnComplete([this] { ShowLoadingBar(); })
        .Start(chain.Current());
}

void SplashScreen::ShowLoadingBar() {
    Log::Info("Show loadingbar");
    loadingSlider->SetActive(true);
    loadingText->SetActive(true);
    // Analytics starts only from this callback, so nothing is initialized there before the consent
    // step is done.
    CrossPromoteManager::Instance().ShowConsent(chain.Current(), [this] { StartAnalytics(); });
}

void SplashScreen::StartAnalytics() {
    Log::Info("Init analytics");
    SetProgress(10);
    AnalyticsManager::Instance().InitializeAnalytics();
    StartSocialNetwork();
}

void SplashScreen::StartSocialNetwork() {
    SetProgress(25);
    auto& network = Platform::SocialNetwork::Current();
    // network refers to the object that Current() returned, not to a local variable, so the lambda
    // can still use it after this method has returned.
    const auto activate = [this, &network] {
        Log::Info("Sending activate app ");
        network.ActivateApp();
        ConnectGameServices();
    };
    // The network can already be initialized when the game was relaunched within the same process;
    // then only the activation is sent.
    if (network.IsInitialized()) return activate();
    Log::Info("Initializing ");
    network.Initialize(chain.Current(), activate);
}

void SplashScreen::ConnectGameServices() {
    Log::Info("Connect to game services");
    SetProgress(50);
    // The callback receives no result, so the chain does not branch on how the sign-in went. The
    // guest sign-up in the next step works the same way.
    Cloud::SignInGameService(ConnectionMethod::DEFAULT, {chain.Current(), [this] { ConnectBackend(); }});
}

void SplashScreen::ConnectBackend() {
    Log::Info("Connecting to the backend");
    SetProgress(75);
    Cloud::SignUpServerAsGuest({chain.Current(), [this] { ResolveCloudData(); }});
}

void SplashScreen::ResolveCloudData() {
    Log::Info("Resolve cloud data");
    SetProgress(100);
    // Without a successful download the game goes on with the local save.
    const auto onAnswer = [this](bool success) {
        if (!success) return GoToNextScene();
        GameEvents::Get().DownloadCloudDataSuccess.Emit();
        const Action goOn(chain.Current(), [this] { GoToNextScene(); });
        // Resolve receives goOn so that it can continue the chain itself when it returns true. On
        // false the chain is continued here, so the two paths must not both call it. Missing cloud
        // data is passed as an empty string.
        const bool isUsingCloud = CloudSaveResolver::Resolve(Cloud::CloudData().value_or(""), goOn);
        if (!isUsingCloud) goOn();
    };
    Cloud::DownloadCloudData({chain.Current(), onAnswer});
}

void SplashScreen::GoToNextScene() {
    Log::Info("Goto next scene");
    FadeTo(*frontFader, 1, logoFadeDuration)
        .Eased(Ease::InCubic)
        .OnComplete([this] { ChangeScene(); })
        .Start(chain.Current());
}

void SplashScreen::ChangeScene() {
    Log::Info("Changing scene with intro completed {}", LogText::Of(introCompleted->Value()));
    // Until the intro has been completed, the intro scene takes the place of the configured next
    // scene.
    World::Current().LoadScene(introCompleted->Value() ? nextSceneName : RiruRuvorivIntro::SceneName);
}

void SplashScreen::GiveUp(const std::string& reason) {
    // Ended before the notice opens, so that no pending step changes the scene behind it.
    chain.End();
    UI::NotificationMenu::Open(Translate("StartUp/Failed", reason), [] { Engine::Current().RequestQuit(); });
}

// The disclaimer is asked for first. With both flags at 0 it is shown, and agreeing sets both, so
// the wipe notice does not follow. With the disclaimer at 1 and the wipe flag at 0, only the wipe
// notice appears.
void SplashScreen::TryShowDisclaimer() {
    changingTips.End();
    const Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(disclaimerPrefsKey) == 0) return disclaimerPopup->SetActive(true);
    if (preferences.GetInt(wipePrefsKey) == 0) return datawipePopup->SetActive(true);
    GoToNextScene();
}

void SplashScreen::AgreeDisclaimer() {
    Preferences::Current().SetInt(disclaimerPrefsKey, 1);
    Preferences::Current().SetInt(wipePrefsKey, 1);
    disclaimerPopup->SetActive(false);
    GoToNextScene();
}

// Sets just the wipe flag, since this notice is reached only when the disclaimer flag is already
// set.
void SplashScreen::AgreeDataWipe() {
    Preferences::Current().SetInt(wipePrefsKey, 1);
    datawipePopup->SetActive(false);
    GoToNextScene();
}

}  // namespace Tarnvale::Hollowmere
