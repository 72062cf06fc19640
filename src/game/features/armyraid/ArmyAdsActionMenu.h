#pragma once

#include "engine/animation/Particles.h"
#include "engine/audio/SoundName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The coins that rise where the army was hit.
class ArmyAdsTapEffect : public Component {
public:
    Link<Particles> particleSystem;
    Link<Text> coinText;

    // Calls `onEnd` when the effect is over: a second after it began, or when its screen closes first.
    void PlayParticle(double coin, std::function<void()> onEnd);

private:
    void OnDisabled() override { End(); }
    void End();

    Scope playing;
    std::function<void()> onEnd;
};

// Keeps the tap effects for reuse, and makes more when all are in use.
class ArmyAdsTapEffectPool : public Component {
public:
    std::string effectTemplate;
    Link<Object> parent;

    ArmyAdsTapEffect& Rent();
    void Return(ArmyAdsTapEffect& effect) { effect.GetObject().SetActive(false); }
    void Preload(int count);

private:
    std::vector<Ref<ArmyAdsTapEffect>> effects;
};

class ArmyAdsActionView : public Component {
public:
    Link<Text> durationText;
    Link<Text> totalCoinText;
    Link<Text> totalCoinRewardText;
    Link<Text> tapCountText;
    Link<Text> tapCountRewardText;
    Link<Object> tutorialText;
    Link<Button> tapButton;
    Link<Button> closeButton;
    Link<Image> durationBar;
    Link<Image> armyPortrait;
    Sprite armyDefaultPortrait;
    std::vector<Sprite> armyHitPortrait;

    Sprite GetRandomHitPortrait() const;
};

// The fight: every tap on the weasels pays at once, until the countdown that the first tap starts runs out.
class ArmyAdsActionMenu : public Menu<ArmyAdsActionMenu> {
public:
    Link<Object> actionContent;
    Link<Object> rewardContent;
    Link<ArmyAdsActionView> view;
    Link<ArmyAdsTapEffectPool> effectPool;
    bool useAds = false;
    float delayAfterPreseed = 0.1f;
    std::vector<std::string> tapSfx;
    SoundName coinSfx;
    SoundName rewardSfx;
    Reactive<int> numberOfTaps;
    Reactive<double> totalCoinsFromAttack;

    static ArmyAdsActionMenu& Open(bool useAds);

    double CoinPerTap() const;
    void OnTap();
    // The countdown has run out; the raid's controller shows the end once nothing stands in its way.
    void DurationEnd();
    // Closes the screen if it is still open, and shows what the raid paid.
    void ShowReward();
    void CloseArmyAds();
    Vec2 GetTouchPosition() const;

    // The weasels do not let go.
    void OnBackPressed() override {}

private:
    void OnEnabled() override;
    void OnStarted() override { effectPool->Preload(10); }
    void OnDisabled() override;
    void ShowHit();

    double lastTimePressed = -1;
};

}  // namespace Tarnvale::Hollowmere::UI
