#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {
class SequenceSystem;
}

namespace Tarnvale::Hollowmere::UI {

class CastleView;
class MainMenuCinematic;

// A scene's sequence player with its dialogue panels, on a layer above the blockers.
SequenceSystem& BuildSequenceSystem(Object& scene);

// Lets the chapters' stories change the map a moment before the chapter itself does.
void AddMapReveals(SequenceSystem& player);
// What a story may open on the main screen.
void AddPanelOpeners(SequenceSystem& player);

MainMenuCinematic& AddCinematic(Object& hud, CastleView& castle);

// The darkness out of which a scene appears.
void AddOpeningFade(Object& scene);

// Fills the root of a page that a sequence shows until the player taps anywhere.
void AddStoryPage(Object& root);

}  // namespace Tarnvale::Hollowmere::UI
