/*
 * Decides whether a tap at an object's centre would get to it, and scrolls to make that so.
 * ObstacleTo combines the clipping of the ancestors, the state of the control and a hit test over
 * the drawn items. ScrollTo uses its answer to see whether more scrolling is needed, and
 * TappableButtons uses it as a filter.
 */
#include "apps/brindlemark-play/Reach.h"

#include <algorithm>

#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace Tarnvale::Play {
namespace {

using Items = std::vector<Canvas::Item>;

bool IsShownAt(const Object& object, Vec2 point) {
    // Starts at the object itself, so its own clipping counts as well as that of everything above
    // it.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above->clips && !above->CanvasRect().Contains(point)) return false;
    }
    return DrawList::Canvas.Contains(point);
}

bool IsDrawnOver(const Object& object, const Object& other, const Items& items) {
    // Searching from the back finds whichever of the two is drawn last. If neither is drawn, the
    // answer is no.
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [&](const auto& item) { return item.object == &object || item.object == &other; });
    return last != items.rend() && last->object == &object;
}

// An object that is no control stands for the control around it, as a label does, or for one inside it, as a row does.
bool CountsAsReaching(const Object& hit, const Object& object, const Items& items) {
    const Control* own = object.GetRoles().control;
    // A control that takes input must be the nearest one to what was hit: a label inside a button
    // passes, but a smaller button inside it does not.
    if (own && own->TakesInput()) return Control::AtOrAbove(&hit) == own;
    if (IsWithin(&hit, object) || IsWithin(&object, hit)) return true;
    // Covers neighbours within one control, such as a label and an icon of the same button. Two
    // objects with no control around them also compare equal, and then the drawing order decides.
    return Control::AtOrAbove(&hit) == Control::AtOrAbove(&object) && IsDrawnOver(object, hit, items);
}

std::vector<ScrollView*> MovableViewsAround(const Object& object) {
    std::vector<ScrollView*> views;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        auto* view = above->Find<ScrollView>();
        // Being below the view is not enough: only what lies in its content moves with it. The
        // innermost view comes first.
        if (view && view->IsRunning() && view->IsDraggable() && IsWithin(&object, *view->content))
            views.push_back(view);
    }
    return views;
}

}  // namespace

bool IsWithin(const Object* object, const Object& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

std::optional<std::string> ObstacleTo(const Object& object, const Items& items) {
    const Vec2 point = object.CanvasRect().Center();
    // Sight comes first, since a hit test at a clipped point would only tell of something
    // unrelated.
    if (!IsShownAt(object, point)) return "it is out of sight";

    const Control* own = object.GetRoles().control;
    if (own && !own->IsRunning()) return "it is disabled";
    if (Pointer::Current().IsSettling(object)) return "it has only just opened";

    const Object* hit = Canvas::HitTest(items, point);
    if (hit && !CountsAsReaching(*hit, object, items)) return hit->Path() + " would take the tap";
    if (!hit && own && own->TakesInput()) return "taps pass through it";

    const Control* control = Control::AtOrAbove(hit);
    if (!control || control->IsInteractable()) return std::nullopt;
    // Reached when the hit landed well but the control that would answer it is not interactable,
    // which may be one around the object.
    return control == own ? "it is disabled" : control->GetObject().Path() + " is disabled";
}

void ScrollTo(Object& object) {
    const std::vector<ScrollView*> views = MovableViewsAround(object);
    // Positions must be up to date before the views measure how far to move.
    Canvas::LayOut(object);
    for (ScrollView* view : views) view->ScrollIntoView(object);
    for (ScrollView* view : views) {
        // In view may still mean covered, so while something is in the way, each view in turn
        // brings the object to its middle. With the object's centre at 700 and the view's at 400
        // along the axis, it scrolls by 300. Callers must check once more, as the last move is not
        // followed by a test.
        if (!ObstacleTo(object, Canvas::Items())) return;
        view->ScrollBy(Along(view->axis, object.CanvasRect().Center() - view->GetObject().CanvasRect().Center()));
    }
}

std::vector<Object*> TappableButtons() {
    const Items items = Canvas::Items();
    std::vector<Object*> buttons;
    for (const Canvas::Item& item : items) {
        // An object without a control gives a null pointer here and drops out.
        const bool isButton = dynamic_cast<const Button*>(item.object->GetRoles().control);
        if (isButton && !ObstacleTo(*item.object, items)) buttons.push_back(item.object);
    }
    return buttons;
}

}  // namespace Tarnvale::Play
