#pragma once

#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

class FreeTimewarp;
class ShopView;

// The templates of the cells that the sections' spawners make.
inline constexpr char ItemCell[] = "ShopItemCell";
inline constexpr char TimeWarpCell[] = "ShopTimeWarpCell";
inline constexpr char GemPackCell[] = "ShopGemPackCell";
inline constexpr char TicketCell[] = "ShopTicketCell";

inline constexpr Vec2 CellSize{296, 400};
inline constexpr Vec2 WideCellSize{458, 340};

// The free gifts, each the first entry of its section.
// Fills the object with the row, which the shop shows once it offers it.
FreeTimewarp& AddFreeTimewarp(Object& card);
void AddFreeGems(ShopView& view, Object& section);

void RegisterShopCells();

}  // namespace Tarnvale::Hollowmere::UI
