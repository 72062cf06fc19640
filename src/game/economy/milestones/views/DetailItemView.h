#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere::UI {

// A milestone in the raw words of its configuration.
class DetailItemView : public Component {
public:
    Link<Text> title;
    Link<Text> desc;
    Link<Text> level;

    void Construct(const MilestoneConfig& row);
    void Initialize() { RenderView(); }

private:
    void RenderView();

    MilestoneConfig config;
};

}  // namespace Tarnvale::Hollowmere::UI
