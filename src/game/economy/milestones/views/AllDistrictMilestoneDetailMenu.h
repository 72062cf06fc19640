#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/milestones/views/AllDistrictPanel.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Shows which districts still hold up the next milestone of them all.
class AllDistrictMilestoneDetailMenu : public Menu<AllDistrictMilestoneDetailMenu> {
public:
    Link<Text> allDistrictLevel;
    Link<Text> allDistrictProgressText;
    Link<Text> allDistrictMultiplierText;
    Link<Image> allDistrictProgressFill;
    Link<Button> closeButton;
    std::vector<Ref<AllDistrictPanel>> panels;

private:
    void OnEnabled() override;
    void Initialize();
    void InitializeAllDistrict();
};

}  // namespace Tarnvale::Hollowmere::UI
