#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/progression/rebuild/offering/HallView.h"

namespace Tarnvale::Hollowmere::UI {

// What the heirlooms do now, what they would do after an offering, and how far off a worthwhile one is.
class OfferingView : public HallView {
public:
    Link<Text> currentHeirloom, bonusIncomePerHeirloom, currentIncomeBonus;
    Link<Text> heirloomBefore, heirloomAfter;
    Link<Text> incomeBefore, incomeAfter;
    Link<Text> progressText;
    Link<Image> progressFill;
    Link<Button> offeringButton;
    Link<Object> canOfferingPanel, cannotOfferingPanel;

    // For a tutorial to point at.
    Link<Object> tooltip1, tooltip2, currentInfoBox;

    void Initialize(Rebuild& rebuild);
    void OnLifetimeRevenueChanged();
    void CommenceRebuild(Action callback) override;

private:
    Ref<Rebuild> rebuild;
};

}  // namespace Tarnvale::Hollowmere::UI
