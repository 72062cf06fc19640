#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Takes the game from nothing to its first real scene, in a chain of steps that each begin when the one before is done.
class SplashScreen : public Component {
public:
    static constexpr char SceneName[] = "Splash Screen";

    std::string appInstaller;  // the template of the composition root
    std::string nextSceneName;
    Link<BoolVariable> introCompleted;

    Link<Image> makerLogo;
    Link<Image> partnerLogo;
    Link<Image> fader;  // covers the logos
    Link<Object> splashArt;
    Link<Image> titleScreen;
    Sprite cnyTitleScreen;
    Link<Image> kingdomLogo;
    Link<Image> frontFader;  // covers everything
    float delay = 0;
    float logoFadeDuration = 0;
    std::string fanfare;
    std::string introAudioName;

    Link<Slider> loadingSlider;
    Link<Text> loadingText;
    std::vector<std::string> loadingTips;  // terms; at least one

    void RandomizeTips();
    void SetProgress(float percentage);

    // For a scene that has these two notices. The chain itself never shows them.
    Ref<Object> disclaimerPopup;
    Ref<Object> datawipePopup;
    void TryShowDisclaimer();
    void AgreeDisclaimer();
    void AgreeDataWipe();

private:
    void OnStarted() override;
    void OnUpdate() override;

    // The chain, in order.
    void CreateRoot();
    void FetchRemoteFlags();
    void ShowLogos();
    void ShowLoadingBar();
    void StartAnalytics();
    void StartSocialNetwork();
    void ConnectGameServices();
    void ConnectBackend();
    void ResolveCloudData();
    void GoToNextScene();
    void ChangeScene();

    void GiveUp(const std::string& reason);

    Scope chain;
    Scope changingTips;
    int iTips = 0;
};

}  // namespace Tarnvale::Hollowmere
