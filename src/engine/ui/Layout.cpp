/*
 * Does what all layouts share: it adds the padding to what a derived class measures, sizes the
 * object to the sum, and hands the padded area back to the derived class for placing. It also
 * registers the layout in its object's roles, where other code finds it.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"

namespace Tarnvale {
namespace {

void LayOutSubtree(Object& object) {
    // An object comes before its children, since its layout decides the boxes that theirs start
    // from.
    if (object.GetRoles().layout || object.GetRoles().control) Canvas::LayOut(object);
    for (const auto& child : object.Children()) {
        if (child->IsActive()) LayOutSubtree(*child);
    }
}

}  // namespace

void Layout::Rebuild() {
    LayOutSubtree(GetObject());
}

Vec2 Layout::PreferredSize(float availableWidth) {
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    return MeasureChildren(availableWidth - margins.x) + margins;
}

void Layout::Fit(Vec2 parentSize) {
    if (!IsEnabled() || !(fitsWidth || fitsHeight)) return;
    Object& object = GetObject();
    const Vec2 current = object.SizeWithin(parentSize);
    // A width that is about to be fitted cannot limit the children, so they are offered that of
    // the whole canvas.
    const Vec2 preferred = PreferredSize(fitsWidth ? CanvasSize.x : current.x);
    const Vec2 growth{fitsWidth ? preferred.x - current.x : 0, fitsHeight ? preferred.y - current.y : 0};
    object.size += growth;
    // Growth spreads around the pivot, and this shifts it back to the anchor. With the pivot at
    // 0.5, the anchor at 0 and a growth of 40, the position moves by 20 and the left edge stays.
    object.position += (object.pivot - Lerp(object.anchor.min, object.anchor.max, 0.5f)) * growth;
}

void Layout::Arrange(Vec2 size) {
    if (IsEnabled()) PlaceChildren(Rect{0, 0, size.x, size.y}.Inset(padding));
}

// A doomed child gives up its place at once, so that a list can be emptied, refilled and measured in one call.
bool Layout::TakesPart(const Object& child) {
    const LayoutElement* element = child.GetRoles().layoutElement;
    return child.IsActive() && !(element && element->ignored) && !child.IsDoomed();
}

void Layout::TakeRole(Roles& roles) {
    if (roles.layout) Log::Error("{} has two layouts", GetObject().Path());
    roles.layout = this;
}

void Layout::LeaveRole(Roles& roles) {
    roles.layout = nullptr;
}

}  // namespace Tarnvale
