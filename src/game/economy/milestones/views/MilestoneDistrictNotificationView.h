/*
 * Declares a toast with a single set of texts and pictures, filled anew for each milestone.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/SoundName.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere::UI {

// The toast that announces every milestone, wherever the map stands.
class MilestoneDistrictNotificationView : public Component {
public:
    Link<Image> icon;
    Link<Text> districtName;
    Link<Text> bonusName;
    Link<Text> countText;
    Link<Animator> animator;
    // Played on the delayed path alone; the direct one starts no sound here.
    SoundName showSfx;

private:
    void OnStarted() override;
    void OnMilestoneUnlocked(const MilestoneConfig& row);
    // Fills the toast and makes it appear; the delayed path ends here too.
    void ShowDistrictNotification(const MilestoneConfig& row);
    // Returns at once, before anything is shown.
    void ShowAllDistrictNotification(const MilestoneConfig& row);
    // Changes the contents only and does not start the animation.
    void UpdateNotification(const MilestoneConfig& row);
};

}  // namespace Tarnvale::Hollowmere::UI
