/*
 * Flattens a draw list's batches into one run of quads, then measures them from corner positions
 * alone, leaving colour out.
 */
#include "support/DrawnQuads.h"

#include <algorithm>
#include <cmath>

namespace Tarnvale::DrawnQuads {

std::vector<DrawList::Quad> All(const DrawList& list) {
    std::vector<DrawList::Quad> quads;
    for (const auto& batch : list.Batches()) quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
    return quads;
}

Rect Bounds(const DrawList& list) {
    // Low starts at the canvas size, so corners lying wholly beyond it cannot pull the low edge
    // past it.
    Vec2 low = DrawList::Canvas.Size();
    Vec2 high;
    for (const auto& quad : All(list)) {
        for (const auto& [position, source] : quad.corners) {
            low = {std::min(low.x, position.x), std::min(low.y, position.y)};
            high = {std::max(high.x, position.x), std::max(high.y, position.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float Area(const DrawList& list) {
    float area = 0;
    for (const auto& [corners, color] : All(list)) {
        // Half the cross product of the diagonals: a 4 by 2 rectangle has (4, 2) and (-4, 2),
        // giving 16 / 2 = 8. Overlapping quads count twice.
        const Vec2 first = corners[2].position - corners[0].position;
        const Vec2 second = corners[3].position - corners[1].position;
        area += std::abs(first.x * second.y - first.y * second.x) / 2;
    }
    return area;
}

}  // namespace Tarnvale::DrawnQuads
