#pragma once

#include "engine/ui/Layout.h"

namespace Tarnvale {

// Gives each child a cell of one size, left to right and then downwards.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  // 0: as many as fit

private:
    Vec2 MeasureChildren(float width) override;
    void PlaceChildren(const Rect& area) override;

    int ColumnsWithin(float width) const;
};

}  // namespace Tarnvale
