#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

class MissionClaimView;
class MissionProgressView;

// The top bar. Each of its displays appears with its flag.
class TopUIView : public Component {
public:
    Link<Object> coinsObject;
    Link<Object> gemsObject;
    Link<Object> playerLevelView;
    Link<Text> gemsView;
    Link<Button> settingButton;
    Link<Button> buyGemButton;
    Link<MissionProgressView> missionProgress;
    Link<MissionClaimView> missionClaimView;

    Link<BoolVariable> isCoinsUnlocked;
    Link<BoolVariable> isGemsUnlocked;
    Link<BoolVariable> isSettingsUnlocked;
    Link<BoolVariable> isProgressionUnlocked;

    void Initialize();

    // All three are about the mission manager's current mission.
    void ShowMissionProgress(std::string_view missionText);
    void UpdateMissionProgress();
    void ShowMissionClaimButton();

private:
    void OnGemsUnlocked(bool unlocked);

    Scope countingGems;
};

}  // namespace Tarnvale::Hollowmere::UI
