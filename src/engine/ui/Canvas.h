#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

// The live objects as the player meets them: by sorting layer, and within a layer in the order of the tree.
// Layouts run only inside these calls, so a frame that nobody looks at pays nothing for them.
namespace Tarnvale::Canvas {

// An object whose rectangle is further than this from what can be seen is skipped, with all below it, so nothing may
// stick out of its parent by more. An object without an area is never skipped.
inline constexpr float MaxOverhang = 480;

// An object with a graphic or a control, and where it was found.
struct Item {
    Object* object;
    Placement placement;
    Rect clip;
    int layer;
    bool takesTaps;

    // The part of its rectangle that is not clipped away.
    Rect VisibleRect() const;
};

// In drawing order. Good until the tree next changes.
std::vector<Item> Items();

// Adds the whole frame to `list`.
void Draw(DrawList& list);

// The topmost object at `point` that has a control or a graphic that blocks taps, however transparent; else null.
// `held` counts as lying at the point wherever it is, for a button that shrinks away under the finger.
Object* HitTest(Vec2 point, const Object* held = nullptr);
// The sorting layer that the object is drawn on: its own, or that of the nearest object above it that has one.
int LayerOf(const Object& object);
Object* HitTest(const std::vector<Item>& items, Vec2 point, const Object* held = nullptr);

// Brings the rectangles of this object and its children up to date, for code that is about to read them.
void LayOut(Object& object);

}  // namespace Tarnvale::Canvas
