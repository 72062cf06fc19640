#pragma once

#include "game/ui/Layers.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

class HallView;

// What lies on this layer is clear of the open curtain's drapes, and still behind the bars.
inline constexpr int HallFront = Layers::CurtainFrame + 1;

// The hall, the king and the altar, with an empty `content` for the screen's own controls.
void BuildHall(Object& root, HallView& view);

// A window that rises from behind the bottom bar. Answers the column inside it.
Object& AddHallPanel(Object& content);

// A caption over a figure, sharing a row with others. Answers the figure.
Text& AddFigure(Object& row, const std::string& name, Term caption, std::string_view icon, Color color);

// The hall as it is drawn, with the king on his dais. Answers the king.
Object& AddKingInHall(Object& hall);

}  // namespace Tarnvale::Hollowmere::UI
