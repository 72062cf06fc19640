#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/SoundName.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/milestones/Milestone.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere::UI {

// The banner over a district that has just reached a milestone. Its animator hides it again, unless "haltHide" is set.
class DistrictMilestoneView : public Component {
public:
    Link<Image> icon;
    Link<LocalizedText> localizedDesc;
    Link<Animator> animator;
    SoundName showSfx;

    void Construct(Milestone& milestone) { this->milestone = milestone; }
    void Initialize();
    void Show(const MilestoneConfig& row);
    // Shows the district's latest milestone again, unless the banner is up. Nothing before the first.
    void ShowLastReached();

private:
    void OnStarted() override { animator->Play("DistrictMilestone_Close"); }

    Ref<Milestone> milestone;
};

}  // namespace Tarnvale::Hollowmere::UI
