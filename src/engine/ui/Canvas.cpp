/*
 * Flattens the live object tree into a list of items, which drawing reads from the front and hit
 * tests from the back. Visit goes down from the root, passing on placement, clip, layer and
 * whether taps are taken, and runs the layouts on its way, because the place of a child depends on
 * them. The list is built anew at each call of Items, so code with several questions about one
 * frame should ask for it once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace Tarnvale::Canvas {
namespace {

Rect BoundsOf(const Placement& placement) {
    return placement.toCanvas.Bounds({0, 0, placement.size.x, placement.size.y});
}

void Fit(const Roles& roles, Vec2 parentSize) {
    if (roles.layout) Guarded("a layout", [&] { roles.layout->Fit(parentSize); });
}

void Arrange(const Roles& roles, Vec2 size) {
    if (roles.layout) Guarded("a layout", [&] { roles.layout->Arrange(size); });
    if (roles.control) Guarded("a layout", [&] { roles.control->Arrange(size); });
}

void Visit(Object& object, const Item& parent, std::vector<Item>& items) {
    // Scaled to nothing in both directions, it is left out with all below it, and their layouts
    // don't run.
    if (object.scale == Vec2{}) return;
    const Roles& roles = object.GetRoles();
    const Placement& above = parent.placement;
    // Comes before the placement is worked out, since a layout may change the object's own size
    // here.
    Fit(roles, above.size);

    Item item{&object,
              {above.toCanvas * object.ToParent(above.size), object.SizeWithin(above.size), above.alpha * object.alpha},
              parent.clip,
              object.layer.value_or(parent.layer),
              parent.takesTaps && object.takesTaps};
    const Rect bounds = BoundsOf(item.placement);
    // The rectangle is grown by 480 on each side before the test. Against a clip that starts at x
    // = 0, an object whose right edge is at -500 is skipped, and one at -400 is still visited.
    if (!bounds.IsEmpty() && !bounds.Inset(Edges::All(-MaxOverhang)).Overlaps(item.clip)) return;
    if (object.clips) {
        item.clip = item.clip.Intersection(bounds);
        if (item.clip.IsEmpty()) return;
    }

    // Must run before the children are visited, as it may place them.
    Arrange(roles, item.placement.size);
    if (roles.control || !roles.graphics.empty()) items.push_back(item);
    for (const auto& child : object.Children()) {
        if (child->IsLive()) Visit(*child, item, items);
    }
}

bool StopsTaps(const Item& item) {
    const Roles& roles = item.object->GetRoles();
    const auto blocks = [](const Graphic* graphic) { return graphic->blocksTaps && graphic->IsRunning(); };
    return item.takesTaps && ((roles.control && roles.control->TakesInput()) ||
                              std::any_of(roles.graphics.begin(), roles.graphics.end(), blocks));
}

bool Covers(const Item& item, Vec2 point) {
    const auto& [toCanvas, size, alpha] = item.placement;
    // A flat transform has no inverse, so it is ruled out first. The point is then tested in the
    // object's own space, which keeps the test exact for turned objects.
    return item.clip.Contains(point) && !toCanvas.IsFlat() &&
           Rect{0, 0, size.x, size.y}.Contains(toCanvas.Inverse()(point));
}

}  // namespace

Rect Item::VisibleRect() const {
    return BoundsOf(placement).Intersection(clip);
}

std::vector<Item> Items() {
    constexpr std::size_t BusyScreen = 512;
    std::vector<Item> items;
    items.reserve(BusyScreen);
    // The root gets a made-up parent that fills the canvas, on layer 0 and taking taps.
    Visit(World::Current().Root(), {nullptr, {{}, CanvasSize}, DrawList::Canvas, 0, true}, items);

    const auto isLower = [](const Item& one, const Item& other) { return one.layer < other.layer; };
    // The sort must be stable, to keep the order of the tree within a layer.
    if (!std::is_sorted(items.begin(), items.end(), isLower)) std::stable_sort(items.begin(), items.end(), isLower);
    return items;
}

void Draw(DrawList& list) {
    for (const Item& item : Items()) {
        if (!(item.placement.alpha > 0)) continue;
        list.SetClip(item.clip);
        for (Graphic* graphic : item.object->GetRoles().graphics) {
            if (graphic->IsRunning()) Guarded("drawing", [&] { graphic->Draw(list, item.placement); });
        }
    }
    list.SetClip(DrawList::Canvas);
}

Object* HitTest(Vec2 point, const Object* held) {
    return HitTest(Items(), point, held);
}

// Searches from the top down. `held` is spared the test of its place alone: it must still stop
// taps, and an item above it that covers the point still wins.
Object* HitTest(const std::vector<Item>& items, Vec2 point, const Object* held) {
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) {
        return StopsTaps(item) && (item.object == held || Covers(item, point));
    });
    return hit == items.rend() ? nullptr : hit->object;
}

int LayerOf(const Object& object) {
    for (const Object* each = &object; each; each = each->Parent()) {
        if (each->layer) return *each->layer;
    }
    return 0;
}

// Goes from the root down, since each layout needs the final size of its parent. Objects beside
// this path are not arranged.
void LayOut(Object& object) {
    if (Object* parent = object.Parent()) {
        LayOut(*parent);
        Fit(object.GetRoles(), parent->Size());
    }
    Arrange(object.GetRoles(), object.Size());
}

}  // namespace Tarnvale::Canvas
