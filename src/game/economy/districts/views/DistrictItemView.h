/*
 * Shows one bought district and redraws itself as the district or its timer changes. `Construct`
 * comes first, then a single call of `Initialize`, since a second would subscribe everything
 * again. The owner reaches the buttons through the public links; the card itself answers no press
 * and only sets whether `upgradeButton` can be pressed.
 */
#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"
#include "game/economy/districts/DistrictTimer.h"
#include "game/economy/districts/views/DistrictClaimTextEffect.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere::UI {

// The card of a bought district: its level, its cycle and the button that levels it.
class DistrictItemView : public Component {
public:
    Link<Button> mayorButton;
    Link<Button> upgradeButton;
    Link<Text> levelText;
    Link<Text> timerText;
    Link<Text> buyMultiplierText;
    Link<Text> profitText;
    Link<Text> priceText;
    Link<Image> barProgress;
    Link<Image> barMilestone;
    Link<Image> portrait;
    Link<LocalizedText> districtName;
    Link<Object> districtTime;
    Link<Object> barbershop;  // takes the place of `districtTime` when the cycle is too fast to watch
    // Both or neither.
    Ref<Particles> particle;
    Ref<DistrictClaimTextEffect> textEffect;

    void Construct(District& district);
    void Initialize();

    // False only for a managed district whose cycle is too short to watch; the bar then stays full
    // and the profit is a rate.
    bool isBarMeasureTimer() const;
    const UpgradeConfig& mayorUpgrade() const;
    bool canAffordAuto() const;

private:
    void InitializeStreams();
    void UpdateLevel(int level);
    void UpdatePrice(double price);
    void UpdateTotalBuy(int totalBuy);
    void UpdateUpgradeInteractable(bool interactable) { upgradeButton->interactable.Set(interactable); }
    void UpdateProfit();
    void UpdateCollectionProgress();
    void ShowTimeLeft(float seconds);
    void UpdateTimerView();
    void OnManagerChanged() { OnTimerTotalChanged(); }
    void OnTimerTotalChanged();
    void SpawnParticle(double profit);

    Ref<District> district;
    Ref<DistrictTimer> timer;
    // When the payout last shown fell due, in `Frame::Time`, not when a frame drew it.
    double lastPlayParticle = 0;
    // The time left is never negative, so -1 makes sure that the first reading is drawn.
    int shownSeconds = -1;
};

}  // namespace Tarnvale::Hollowmere::UI
