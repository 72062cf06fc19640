#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

class BottomUIMenu;
class HUDParticle;
class MainMenuHUD;
class TopUIMenu;

// The room under the top bar that is kept for the mission panel, on the canvas.
inline constexpr Rect MissionPanelPlace{150, 216, 780, 140};
inline constexpr Vec2 SideButtonSize{132, 132};

struct HudParts {
    MainMenuHUD& hud;
    // Columns that fill from the top, each with room for three side buttons.
    Object& leftButtons;
    Object& rightButtons;
};

// The three bars, each on its sorting layer.
HudParts BuildHud(Object& root, HUDParticle& particles);

// Each fills an object that covers the screen.
TopUIMenu& BuildTopBar(Object& bar);
BottomUIMenu& BuildBottomBar(Object& bar);

}  // namespace Tarnvale::Hollowmere::UI
