#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/missions/views/MissionRewardIcons.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// The button that appears on the mission panel once the goal is met.
class MissionClaimView : public Component, public MissionRewardIcons {
public:
    Link<Button> button;
    Link<Image> icon;
    Link<Object> missionView;
    Link<GameEvent> onMissionRewardClaimed;

    void Initialize();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Shown and grown to its size, as a finger pinned to it needs.
    bool IsInPlace() const { return IsRunning() && !popping.IsRunning(); }

private:
    void OnEnabled() override;
    void Claim();

    Scope popping;
};

}  // namespace Tarnvale::Hollowmere::UI
