#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere {
struct Mission;
}

namespace Tarnvale::Hollowmere::UI {

// The mission panel under the top bar, which drives it. It rests at x = 0.
class MissionProgressView : public Component {
public:
    Link<Text> title;
    Link<Object> bubbleArea;  // the goal and its progress
    Link<Image> iconImage;
    Link<Image> fillImage;
    Link<Text> progressText;
    Link<Object> rewardInfo;  // takes the bubble's place once the goal is met
    Link<Text> rewardText;

    // Slides in, and spells out the mission.
    void Introduce(const Mission& mission, std::string_view missionText, std::function<void()> onIntroduced);
    bool IsIntroducing() const { return introducing.IsRunning(); }

    void ShowProgress(const Mission& mission);
    void RevealReward();

private:
    Scope introducing;
    Scope filling;
    Scope revealing;
};

}  // namespace Tarnvale::Hollowmere::UI
