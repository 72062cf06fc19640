#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "game/progression/videobonus/VideoBonusDotTier.h"
#include "game/progression/videobonus/VideoBonusOfferButtonView.h"
#include "game/ui/states/StateMachine.h"

namespace Tarnvale::Hollowmere {
class VideoBonus;
}

namespace Tarnvale::Hollowmere::UI {

class IAPItemSpawner;

// The shop's layout: the trader and his video bonus, the free gifts and the sections of goods.
class ShopView : public Component {
public:
    Link<Button> watchButton;
    Link<LocalizedText> watchButtonText;
    Link<Image> boosterImage;
    Sprite boosterActive;
    Sprite boosterNotActive;
    Link<Text> durationText;
    Link<Text> gemsText;
    Link<Shine> shiny;
    Link<Object> top;
    Link<Object> booster;
    Link<Object> dialogue;
    Link<ScrollView> scrollRect;
    Link<Object> maximum;
    Link<Text> currentMultiplierText;
    std::vector<Ref<IAPItemSpawner>> spawners;  // in the order they are filled
    Link<Object> purchaseFeedback;
    Link<LocalizedText> feedbackText;
    Link<Object> tierParent;
    Link<Object> durationParent;
    Link<Object> inactiveParent;
    Link<Image> tierFill;
    Color notFullColor;
    Color fullColor;
    std::vector<VideoBonusDotTier> tiers;  // one for each tier above none
    Link<Object> timeWarpSection;
    Link<Object> monkeyWhisperSection;
    Ref<VideoBonus> videoBonus;
    VideoBonusOfferButtonState adsState = VideoBonusOfferButtonState::None;

    // Follows the bonus until disabled.
    void Initialize();
    void Construct(VideoBonus& bonus);
    void UpdateAdsState();
    void AfterAdsSequence();

private:
    void SetTierText();
    void OnDurationChanged(float seconds);
    void UpdateTier(int totalWatch);
};

}  // namespace Tarnvale::Hollowmere::UI
