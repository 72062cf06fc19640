/*
 * Places children in equal cells by their index alone. Measuring and placing share the rules for
 * columns and for who counts, and placing measures again to align the block as a whole.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"

namespace Tarnvale {
namespace {

Vec2 Cells(int across, int down) {
    return {static_cast<float>(across), static_cast<float>(down)};
}

}  // namespace

Vec2 GridLayout::MeasureChildren(float width) {
    int count = 0;
    for (const auto& child : GetObject().Children()) count += TakesPart(*child);
    if (count == 0) return {};
    const int across = std::min(count, ColumnsWithin(width));
    // Rows round up, and the gap after the last cell comes off: 7 children in 3 columns make (7 +
    // 2) / 3 = 3 rows, which with cells of 100 and gaps of 10 are 3 * 110 - 10 = 320 high.
    return Cells(across, (count + across - 1) / across) * (cellSize + spacing) - spacing;
}

void GridLayout::PlaceChildren(const Rect& area) {
    const Vec2 start = area.TopLeft() + (area.Size() - MeasureChildren(area.width)) * alignment;
    const int across = ColumnsWithin(area.width);
    int index = 0;
    for (const auto& child : GetObject().Children()) {
        if (!TakesPart(*child)) continue;
        child->Place(Anchor::TopLeft, start + Cells(index % across, index / across) * (cellSize + spacing), cellSize);
        ++index;
    }
}

int GridLayout::ColumnsWithin(float width) const {
    // The last column needs no gap after it, hence the added one. The least of one keeps the
    // divisions by this number valid.
    return columns > 0 ? columns : std::max(1, Saturate((width + spacing.x) / (cellSize.x + spacing.x)));
}

}  // namespace Tarnvale
