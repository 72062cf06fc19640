#pragma once

// The sorting layers of the main scene, from back to front. See `Object::layer`.
namespace Tarnvale::Hollowmere::UI::Layers {

inline constexpr int Map = 0;
inline constexpr int SideButtons = 10;
inline constexpr int Raid = 15;  // the weasels stand on the map, and over the side buttons as the paper plane flies
inline constexpr int Panels = 20;
inline constexpr int CurtainFrame = 25;  // the open curtain leaves the bars in sight
inline constexpr int Bars = 30;
inline constexpr int Popups = 40;
inline constexpr int Particles = 45;
inline constexpr int Curtain = 50;
inline constexpr int Blockers = 60;
inline constexpr int DialogueShade = 65;  // dims the screen behind a dialogue

// Tutorial menus. What a tutorial lifts above the blockers takes the layers from here up to `Dialogue`.
inline constexpr int Tutorial = 70;
inline constexpr int Dialogue = 90;
inline constexpr int TutorialOverlay = 95;

// Layer 100 is that of the outside services' dialogs.

}  // namespace Tarnvale::Hollowmere::UI::Layers
