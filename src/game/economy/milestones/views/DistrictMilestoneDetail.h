#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere::UI {

// One milestone in a district's list: reached, being worked on, or still to come.
class DistrictMilestoneDetail : public Component {
public:
    Link<Text> milestoneLevel;
    Link<Text> milestoneTitle;
    Link<Object> progressBar;
    Link<Object> nextLevel;
    Link<Object> tickImage;
    Link<Image> progressFill;
    Link<Text> progressText;
    Link<Text> nextLevelText;
    Link<Image> background;
    Sprite reachedBackground;
    Sprite currentBackground;
    Sprite nextBackground;
    float titleProgressHeight = 32;  // how far the title rises to make room for the bar
    Color titleActiveColor;
    Color titleInactiveColor;

    // `current` counts only while the milestone is not reached.
    void Initialize(const MilestoneConfig& row, const District& district, int index, bool current);

private:
    void AlreadyReached() { ShowAs(*tickImage, reachedBackground); }
    void Current() { ShowAs(*progressBar, currentBackground); }
    void NextReach() { ShowAs(*nextLevel, nextBackground); }
    void ShowAs(Object& mark, const Sprite& picture);
};

}  // namespace Tarnvale::Hollowmere::UI
