#pragma once

#include <vector>

#include "engine/ui/Axis.h"
#include "engine/ui/Layout.h"

namespace Tarnvale {

// Puts the children one after the other. Each keeps its own `size`, except that one whose anchor stretches across the
// line (as a new object's does) fills the line's breadth.
class LineLayout : public Layout {
public:
    float spacing = 0;

    // Gives each child the size that it prefers: that of its `LayoutElement`, else its layout, else its graphics.
    // Controlled widths shrink to fit a row that is too short.
    bool controlsWidth = false;
    bool controlsHeight = false;

    // Shares out the room to spare. A child whose size is controlled grows into its share; another is aligned in it.
    bool expandsWidth = false;
    bool expandsHeight = false;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    enum class Sizing { Own, Fitted, Controlled, Stretched };

    struct Cell {
        Object* child;
        Vec2 start;
        Vec2 size;
    };

    Vec2 MeasureChildren(float width) override;
    void PlaceChildren(const Rect& area) override;

    Sizing SizingOf(const Object& child, Axis axis) const;
    float WantedLength(Object& child, Axis axis, float availableWidth) const;
    float FlexibilityOf(const Object& child) const;
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? expandsWidth : expandsHeight; }
    float Extent(Axis axis) const;
    void Distribute(Axis axis, float room);
    void DistributeAlong(float room);
    void DistributeAcross(Axis axis, float room);
    void ShrinkToFit(float room);

    Axis direction;
    std::vector<Cell> cells;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

}  // namespace Tarnvale
