/*
 * Lays children out in a line, working through `cells`, which measuring fills and placing reads.
 * Each cell starts with the length that its child wants, and then the room is distributed: along
 * the line by shrinking or sharing, across it child by child. Widths are settled before heights
 * are asked for. Only placing writes to the children.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace Tarnvale {
namespace {

using enum Axis;

float PreferredLength(const Roles& roles, Axis axis, float availableWidth) {
    if (const LayoutElement* element = roles.layoutElement) {
        if (const auto length = axis == Horizontal ? element->preferredWidth : element->preferredHeight) return *length;
    }
    if (roles.layout) return Along(axis, roles.layout->PreferredSize(availableWidth));
    // Several graphics lie over one another, so the largest decides. An object with none wants no
    // room.
    float length = 0;
    for (Graphic* graphic : roles.graphics) {
        if (graphic->IsEnabled()) length = std::max(length, Along(axis, graphic->PreferredSize(availableWidth)));
    }
    return length;
}

bool Stretches(const Object& object, Axis axis) {
    return Along(axis, object.anchor.min) != Along(axis, object.anchor.max);
}

}  // namespace

// Widths come first, since the height of a text depends on the width that it gets.
Vec2 LineLayout::MeasureChildren(float width) {
    // The cells hold plain pointers to children, so they are built anew for each measure and not
    // trusted from an earlier one.
    cells.clear();
    for (const auto& child : GetObject().Children()) {
        if (TakesPart(*child)) cells.push_back({child.get(), {}, {WantedLength(*child, Horizontal, width), 0}});
    }
    // Taken before the widths are distributed, so that the answer is what the children want and
    // not what they were given.
    const float wantedWidth = Extent(Horizontal);
    Distribute(Horizontal, width);
    for (Cell& cell : cells) cell.size.y = WantedLength(*cell.child, Vertical, cell.size.x);
    return {wantedWidth, Extent(Vertical)};
}

void LineLayout::PlaceChildren(const Rect& area) {
    // Refills the cells for the actual width and leaves the widths distributed, so just the
    // heights remain to be done.
    MeasureChildren(area.width);
    Distribute(Vertical, area.height);

    const Axis across = direction == Horizontal ? Vertical : Horizontal;
    // Anchors span the object's whole box, so the padding is added back to the area.
    const Vec2 whole = area.Size() + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    for (const auto& [child, start, size] : cells) {
        // A stretching anchor is kept, so that the child is still known to stretch next time.
        Vec2 span;
        if (SizingOf(*child, across) == Sizing::Stretched) Along(across, span) = 1;
        child->anchor = {{}, span};
        // A stretching child stores its size as the difference from the box. In a box of 100 with
        // a padding of 10 on both sides, a cell of 80 gives a size of -20 and, with the pivot at
        // 0.5, a position of 10 + 0.5 * -20 = 0.
        child->size = size - whole * span;
        child->position = area.TopLeft() + start + child->pivot * child->size;
    }
}

// The first rule that applies wins. A child that fits itself comes first, so that the line asks
// for its preferred length but does not stretch it; `grows` gives the line control of one child
// even where it controls no others.
LineLayout::Sizing LineLayout::SizingOf(const Object& child, Axis axis) const {
    const Layout* own = child.GetRoles().layout;
    if (own && own->IsEnabled() && (axis == Horizontal ? own->fitsWidth : own->fitsHeight)) return Sizing::Fitted;
    if (axis != direction && Stretches(child, axis)) return Sizing::Stretched;
    const LayoutElement* element = child.GetRoles().layoutElement;
    if (axis == direction && element && element->grows) return Sizing::Controlled;
    return (axis == Horizontal ? controlsWidth : controlsHeight) ? Sizing::Controlled : Sizing::Own;
}

float LineLayout::WantedLength(Object& child, Axis axis, float availableWidth) const {
    if (SizingOf(child, axis) == Sizing::Own) return Along(axis, child.size);
    return PreferredLength(child.GetRoles(), axis, availableWidth);
}

float LineLayout::FlexibilityOf(const Object& child) const {
    const LayoutElement* element = child.GetRoles().layoutElement;
    // A flexibility of its own, even 0, wins over the default, which is an equal share if the line
    // expands and none otherwise.
    return element && element->flexibility ? *element->flexibility : Expands(direction) ? 1.0f : 0.0f;
}

float LineLayout::Extent(Axis axis) const {
    if (cells.empty()) return 0;
    // Starting one gap below zero leaves n - 1 gaps for n cells: three of 50 with a spacing of 10
    // make -10 + 3 * 60 = 170.
    float extent = axis == direction ? -spacing : 0;
    for (const Cell& cell : cells) {
        const float length = Along(axis, cell.size);
        extent = axis == direction ? extent + spacing + length : std::max(extent, length);
    }
    return extent;
}

void LineLayout::Distribute(Axis axis, float room) {
    if (axis != direction) return DistributeAcross(axis, room);
    // Before the sharing, which measures what room is left after it.
    if (axis == Horizontal) ShrinkToFit(room);
    DistributeAlong(room);
}

void LineLayout::ShrinkToFit(float room) {
    const float excess = Extent(Horizontal) - room;
    if (excess <= 0) return;
    const auto shrinks = [this](const Cell& cell) {
        const LayoutElement* element = cell.child->GetRoles().layoutElement;
        // A width set by hand is kept; the other controlled children make up for it.
        return SizingOf(*cell.child, Horizontal) == Sizing::Controlled && !(element && element->preferredWidth);
    };
    float shrinkable = 0;
    for (const Cell& cell : cells) shrinkable += shrinks(cell) ? cell.size.x : 0;
    for (Cell& cell : cells) {
        // All shrink by the same factor: with 30 too much and 120 that can shrink, each keeps 0.75
        // of its width. If the excess is larger than that, the clamp stops them at zero and the
        // row still overflows.
        if (shrinks(cell)) cell.size.x *= Clamp01(1 - excess / shrinkable);
    }
}

void LineLayout::DistributeAlong(float room) {
    float flexibility = 0;
    for (const Cell& cell : cells) flexibility += FlexibilityOf(*cell.child);
    // Below zero when the line is too long. It is then not shared, and the alignment spreads the
    // overflow: centred, a spare of -20 starts the line at -10.
    const float spare = room - Extent(direction);
    const bool isShared = flexibility > 0 && spare > 0;
    const float aligned = Along(direction, alignment);

    float next = isShared ? 0 : spare * aligned;
    for (Cell& cell : cells) {
        float& length = Along(direction, cell.size);
        // With 100 to spare and flexibilities of 1 and 3, two cells of 100 get slots of 125 and
        // 175. A controlled child fills its slot, and any other is aligned within it.
        const float slot = length + (isShared ? spare * FlexibilityOf(*cell.child) / flexibility : 0);
        if (SizingOf(*cell.child, direction) == Sizing::Controlled) length = slot;
        Along(direction, cell.start) = next + (slot - length) * aligned;
        next += slot + spacing;
    }
}

void LineLayout::DistributeAcross(Axis axis, float room) {
    for (Cell& cell : cells) {
        float& length = Along(axis, cell.size);
        const Sizing sizing = SizingOf(*cell.child, axis);
        if (sizing == Sizing::Stretched) length = room;
        // Without expansion the child keeps its preferred length, cut to the room. `Own` and
        // `Fitted` lengths are left alone and may stick out.
        if (sizing == Sizing::Controlled) length = Expands(axis) ? room : std::min(length, room);
        Along(axis, cell.start) = (room - length) * Along(axis, alignment);
    }
}

}  // namespace Tarnvale
