#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/milestones/views/MilestoneDistrictView.h"

namespace Tarnvale::Hollowmere::UI {

// The milestone page of the profile: how far each district has come, and all of them together.
class MilestoneView : public Component {
public:
    Link<Button> allDistrictPanelButton;
    Link<Text> allDistrictLevel;
    Link<Text> allDistrictProgressText;
    Link<Text> allDistrictBenefitText;
    Link<Text> allDistrictMultiplierText;
    Link<Image> allDistrictProgressFill;
    std::vector<Ref<MilestoneDistrictView>> districtPanels;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void InitializeAllDistrict();
};

}  // namespace Tarnvale::Hollowmere::UI
