#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/achievements/AchievementTracker.h"

namespace Tarnvale::Hollowmere::UI {

class AchievementView;

// One row of the achievement list.
class AchievementItemView : public Component {
public:
    Link<Image> icon;
    Link<Text> titleText;
    Link<Text> descriptionText;
    Link<Text> rewardText;
    Link<Image> progressFill;
    Link<Text> progressText;
    Link<Button> claimButton;
    Link<Object> completed;  // takes the place of the button and the reward once all is claimed
    Link<Object> reward;
    Ref<AchievementTracker> tracker;

    void Initialize(AchievementTracker& tracker, AchievementView& view);

    // Claims the target at hand, and answers the gems that the caller now owes.
    int ClaimSilently();

private:
    void ShowTier();
    void ShowProgress();
    void ShowFinished(bool isFinished);
    void OnClaimClicked();

    Ref<AchievementView> view;
};

}  // namespace Tarnvale::Hollowmere::UI
