#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

class BottomUIMenu;
class HUDParticle;
class MainMenuHUD;
class TopUIMenu;

// The room under the top bar that is kept for the mission panel, on the canvas.
inline constexpr Rect MissionPanelPlace{150, 216, 780, 140};
inline constexpr Vec2 SideButtonSize{124, 124};
// Each column closes up over its hidden buttons, so the map only loses the room of those that are shown.
inline constexpr int SideButtonsPerColumn = 5;

struct HudParts {
    MainMenuHUD& hud;
    // Columns that fill from the top, each with room for `SideButtonsPerColumn` side buttons (see SideButtons.h).
    Object& leftButtons;
    Object& rightButtons;
};

// The three bars, each on its sorting layer.
HudParts BuildHud(Object& root, HUDParticle& particles);

// Each fills an object that covers the screen.
TopUIMenu& BuildTopBar(Object& bar);
BottomUIMenu& BuildBottomBar(Object& bar);

}  // namespace Tarnvale::Hollowmere::UI
