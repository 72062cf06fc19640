/*
 * Ties together what is shown of one district and gives the owner a single place to reach its
 * buttons. Call `Construct` first, then `Initialize` once. A mayor hired on the card is announced
 * through `OnMayorPurchased`, which `effect` answers with its burst. The sub-views may be missing,
 * but `unlockBuyView` is needed, as `Initialize` uses it unchecked.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/core/journey/PlayerJourney.h"
#include "game/economy/districts/District.h"
#include "game/economy/districts/views/DistrictBuildingView.h"
#include "game/economy/districts/views/DistrictBuyView.h"
#include "game/economy/districts/views/DistrictClaimView.h"
#include "game/economy/districts/views/DistrictItemMayorView.h"
#include "game/economy/districts/views/DistrictItemView.h"
#include "game/economy/districts/views/DistrictMayorView.h"
#include "game/economy/districts/views/DistrictTooltipView.h"
#include "game/economy/districts/views/MayorEffectSequence.h"
#include "game/economy/milestones/Milestone.h"
#include "game/economy/milestones/views/DistrictMilestoneView.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// All that is shown of one district. Every sub-view is optional.
class DistrictView : public Component {
public:
    Ref<DistrictItemView> item;
    Ref<DistrictBuildingView> building;
    Ref<DistrictBuyView> buy;
    Ref<DistrictClaimView> claim;
    Ref<DistrictMilestoneView> milestoneView;
    Ref<DistrictTooltipView> tooltip;
    Ref<DistrictItemMayorView> mayorItem;
    Ref<DistrictMayorView> mayor;
    Ref<MayorEffectSequence> effect;
    Link<BoolVariable> unlockBuyView;

    // When the mayor has been hired from this view's card.
    Response<> OnMayorPurchased;

    void Construct(District& district, Milestone& milestone, PlayerJourney& playerJourney, int districtIndex);
    void Initialize();

    // Null without the sub-view.
    Button* buyButton() const { return buy ? buy->buyButton.Get() : nullptr; }
    Button* upgradeButton() const { return item ? item->upgradeButton.Get() : nullptr; }
    // `item` and `mayorItem` each have a link of this name; this reads the one of `item`.
    Button* mayorButton() const { return item ? item->mayorButton.Get() : nullptr; }
    // Leaves out the collect button of `building`, which `DistrictTableView` wires separately.
    Button* collectButton() const { return claim ? claim->claimButton.Get() : nullptr; }

private:
    void OnPurchased(bool isPurchased);
    // Has no effect once the district is bought.
    void UnlockBuyView(bool unlocked);
    void OnMilestoneUnlocked();

    Ref<District> district;
    Ref<Milestone> milestone;
};

}  // namespace Tarnvale::Hollowmere::UI
