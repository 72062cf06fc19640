#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class District;

// Tells whether one district has reached the level of the next milestone of all districts.
class MilestoneAllDistrictTrackerItem : public Component {
public:
    Ref<District> district;
    int levelToReach = 0;
    Reactive<bool> hasReached;

    void Construct(District& district);
    void InitializeTrack(int levelToReach);
    int level() const;

private:
    void OnDistrictLevelChanged();

    Scope stream;
};

}  // namespace Tarnvale::Hollowmere
