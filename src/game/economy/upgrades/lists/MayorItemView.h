#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/economy/upgrades/lists/BaseUpgradeCollectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

// The row of a mayor, beside the district that stands grey until the mayor is hired.
class MayorItemView : public BaseUpgradeCollectionItemView {
public:
    Link<Image> districtIcon;
    Link<LocalizedText> mayorName;
    Link<LocalizedText> districtName;
    Link<Text> hireCost;
    Link<Button> hireButton;
    Link<Object> hireButtonBG;
    Link<Object> assignedItem;
    Link<Skeleton> skeletonView;

    void Initialize(int index) override;
    void UpdatePurchasedState(bool isPurchased);

private:
    void OnCoinsChanged(double coins);

    Scope disposables;
};

}  // namespace Tarnvale::Hollowmere::UI
