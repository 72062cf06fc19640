/*
 * Declares an entry that is bound once by index and redrawn at each enabling.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"
#include "game/economy/milestones/Milestone.h"

namespace Tarnvale::Hollowmere::UI {

// One district on the milestone page.
class MilestoneDistrictView : public Component {
public:
    Link<Image> icon;
    Link<LocalizedText> districtName;
    Link<Text> districtBenefitText;
    Link<Text> districtMultiplierText;
    // The number of unlocked milestones; the district's own level stands in progressText.
    Link<Text> districtLevelText;
    Link<Text> progressText;
    Link<Image> progressFill;
    Link<Button> openDetailButton;

    // The index is a position in the district list and must exist there. Call it before the entry
    // is enabled.
    void Initialize(int index);

private:
    void OnEnabled() override;
    void UpdateUI();
    void OnOpenDetailClicked();

    Ref<District> district;
    // Belongs to the district above; Initialize sets the two together.
    Ref<Milestone> milestone;
};

}  // namespace Tarnvale::Hollowmere::UI
