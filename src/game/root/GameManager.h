#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

namespace UI {
class DistrictHUD;
class MainMenuHUD;
}  // namespace UI

// Constructs and starts the screens of the main scene.
class GameManager : public Component {
public:
    Link<UI::MainMenuHUD> mainMenuHUD;
    Link<UI::DistrictHUD> districtMenu;

private:
    void OnCreated() override { Construct(); }
    void OnStarted() override { Initialize(); }

    void Construct();
    void Initialize();
};

}  // namespace Tarnvale::Hollowmere
