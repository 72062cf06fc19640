#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class MissionStartView : public Component {
public:
    Link<Object> backdrop;
    Link<Image> missionIcon;
    Link<Text> missionText;
    Link<Button> confirmButton;
};

// Announces the running mission, and then hands it to the top bar.
class MissionStartMenu : public Menu<MissionStartMenu> {
public:
    Link<MissionStartView> view;
    Color notCompletedColor;
    Color completedColor;
    Color maxProgressColor;

    void OnBackPressed() override { Confirm(); }

private:
    void OnEnabled() override;
    void Confirm();

    std::string missionText;
};

}  // namespace Tarnvale::Hollowmere::UI
