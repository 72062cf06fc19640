#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"
#include "game/economy/milestones/Milestone.h"

namespace Tarnvale::Hollowmere::UI {

// One district's level, ticked when it suffices for the next milestone of all districts.
class AllDistrictPanel : public Component {
public:
    Link<Text> milestoneLevel;
    Link<Text> districtName;
    Link<Object> tickImage;
    Link<Image> background;
    Sprite reachedBackground;
    Sprite notReachedBackground;

    void Initialize(const District& district, const Milestone& milestone);

private:
    void SetHasReached(bool hasReached);
};

}  // namespace Tarnvale::Hollowmere::UI
