/*
 * Declares the reward popup in two parts: a view that only links the widgets, and a menu that
 * fills them and turns a click or a step back into one shared event.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/missions/views/MissionRewardIcons.h"
#include "game/ui/menus/Menu.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

class MissionRewardView : public Component {
public:
    Link<Object> backdrop;
    Link<Image> rewardIcon;
    Link<Text> rewardText;
    Link<Button> claimButton;
};

// Presents the reward of the running mission. Either way out claims it.
class MissionRewardMenu : public Menu<MissionRewardMenu>, public MissionRewardIcons {
public:
    Link<MissionRewardView> view;
    // Claim raises it before it closes the menu.
    Link<GameEvent> onMissionRewardClaimed;

    void OnBackPressed() override { Claim(); }

private:
    void OnEnabled() override;
    void Claim();
};

}  // namespace Tarnvale::Hollowmere::UI
