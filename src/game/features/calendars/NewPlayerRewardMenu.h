#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/rewards/GameReward.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// One day of the new player's calendar.
class NewPlayerRewardTemplate : public Component {
public:
    Link<Text> claimText;
    Color activeClaimColor = Colors::White;
    Color inactiveClaimColor = Colors::White;
    Link<Object> glow;
    Link<Button> button;
    Link<Image> iconImage;
    Ref<Text> rewardName;  // may be left out
    Link<Image> background;
    Sprite activeBackground;
    Sprite inactiveBackground;
    Link<Object> buttonImage;
    Link<Image> detailBackground;
    Color activeDetailBackground = Colors::White;
    Color inactiveDetailBackground = Colors::White;
    Link<Object> checkmark;
    GameReward reward;

    void SetReward(const GameReward& reward);
    // As a day that is still to come, or today's while nothing can be claimed.
    void ShowAhead(int day);
    void ShowActive();
    void ShowClaimed();
    void ClaimReward();
};

// The calendar of the new player's gifts, a cell for each day.
class NewPlayerRewardMenu : public Menu<NewPlayerRewardMenu> {
public:
    Link<Button> closeButton;
    std::vector<Ref<NewPlayerRewardTemplate>> rewardSlot;

    void InitiateReward();

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
