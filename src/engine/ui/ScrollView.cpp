/*
 * Moves `content` along one axis by `offset`, where 0 shows its start and `range` its end. Layout
 * passes set `range`; drags, the wheel and calls set the offset through `MoveTo`. `motion` says
 * who is in charge: a drag follows the finger, and its end leads to a glide or to settling at a
 * target, which `OnUpdate` carries on until the view rests.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Tarnvale {
namespace {

constexpr float DragThreshold = 24;
constexpr float WheelStep = 160;
constexpr float MaxPull = 300;

// Units a second. A press on a view that glides faster than `CatchSpeed` catches it, and clicks nothing.
constexpr float RestSpeed = 12;
constexpr float CatchSpeed = 300;

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringBack = 12;
constexpr float Settling = 10;
constexpr float VelocityMemory = 25;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// The further it is pulled past an end, the less it gives.
float Resisted(float pull) {
    return pull * MaxPull / (std::abs(pull) + 2 * MaxPull);
}

// The inverse of `Resisted`: an overshoot of 150 comes from a pull of 600. The least divisor of 1
// covers an overshoot of `MaxPull` or more.
float PullFor(float overshoot) {
    return 2 * MaxPull * overshoot / std::max(MaxPull - std::abs(overshoot), 1.0f);
}

}  // namespace

void ScrollView::OnCreated() {
    GetObject().clips = true;
}

float ScrollView::NormalizedPosition() {
    Measure();
    const float share = range > 0 ? offset / range : 0;
    // Vertically 1 is the top, so content that fits reads as 1 there and as 0 in a row.
    return axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    Stop();
    Measure();
    MoveTo(range * (axis == Axis::Vertical ? 1 - Clamp01(position) : Clamp01(position)));
}

void ScrollView::ScrollIntoView(Object& object) {
    Stop();
    Canvas::LayOut(object);
    const Rect place = GetObject().ToCanvas().Inverse().Bounds(object.CanvasRect());
    const float start = Along(axis, place.TopLeft());
    const float excess = start + Along(axis, place.Size()) - Along(axis, GetObject().Size());
    // Picks the middle one of 0, `start` and `excess`, which is the shortest way. In a view of
    // 400, an object of 100 at 450 has an excess of 150 and scrolls by that; one at -30 scrolls by
    // -30, and one in full view by nothing.
    ScrollBy(std::clamp(0.0f, std::min(start, excess), std::max(start, excess)));
}

void ScrollView::ScrollBy(float distance) {
    Stop();
    // Brings `range` up to date before the clamp uses it.
    Measure();
    MoveTo(std::clamp(offset + distance, 0.0f, range));
}

void ScrollView::Stop() {
    motion = Motion::Resting;
    velocity = 0;
}

void ScrollView::SetDraggable(bool canDrag) {
    draggable = canDrag;
    if (!canDrag) Stop();
}

void ScrollView::Arrange(Vec2 size) {
    // With both anchors at the start, the content's size is its real length and its position
    // counts from the view's start.
    Along(axis, content->anchor.min) = Along(axis, content->anchor.max) = 0;
    // Must come before the range, which is taken from the fitted size.
    if (Layout* layout = content->GetRoles().layout) layout->Fit(size);
    range = std::max(0.0f, Along(axis, content->size) - Along(axis, size));
    // A view in motion may be past an end on purpose, so just a resting one is pulled back when
    // the content shrinks.
    MoveTo(motion == Motion::Resting ? std::clamp(offset, 0.0f, range) : offset);
}

void ScrollView::Measure() {
    Canvas::LayOut(GetObject());
}

void ScrollView::MoveTo(float newOffset) {
    offset = newOffset;
    Along(axis, content->position) = Along(axis, content->pivot * content->size) - offset;
}

void ScrollView::OnUpdate() {
    if (motion == Motion::Resting) return;
    const float seconds = Frame::Delta(Clock::Real);
    // The speed below is divided by this time.
    if (!(seconds > 0)) return;
    if (motion == Motion::Gliding) return Glide(seconds);
    if (motion == Motion::Settling) return Settle(seconds);
    // Smooths the finger's speed over the last frames, so that one uneven frame does not decide
    // the flick. After 0.02 seconds about exp(-0.5) = 0.61 of the old value remains.
    velocity = Lerp((offset - lastOffset) / seconds, velocity, Decay(VelocityMemory, seconds));
    lastOffset = offset;
}

void ScrollView::Glide(float seconds) {
    velocity *= Decay(Overshoot(offset) == 0 ? Friction : FrictionPastEnd, seconds);
    const float reached = offset + velocity * seconds;
    const float sprungBack = Overshoot(reached) * Decay(SpringBack, seconds);
    const float overshoot = hasSoftEnds ? std::clamp(sprungBack, -MaxPull, MaxPull) : 0;
    if (!hasSoftEnds && Overshoot(reached) != 0) velocity = 0;
    // Has to be both slow and close to its range, or it would stop while still pulled out.
    if (std::abs(velocity) < RestSpeed && std::abs(overshoot) < 1) Stop();
    // `Stop` may just have set the motion to resting; the overshoot is then dropped and the view
    // lands exactly on its end.
    MoveTo(std::clamp(reached, 0.0f, range) + (motion == Motion::Resting ? 0 : overshoot));
}

void ScrollView::SettleAt(float target) {
    motion = Motion::Settling;
    velocity = 0;
    settleTarget = target;
}

void ScrollView::Settle(float seconds) {
    const float left = (offset - settleTarget) * Decay(Settling, seconds);
    // The approach never quite arrives by itself, so the last half unit is jumped.
    if (std::abs(left) < 0.5f) {
        Stop();
        return MoveTo(settleTarget);
    }
    MoveTo(settleTarget + left);
}

// A drag belongs to the view that it runs along, so that a row inside a list leaves it the flicks across the row.
bool ScrollView::WantsDrag(Vec2 travel) const {
    if (!draggable) return false;
    const float along = std::abs(Along(axis, travel));
    const float across = std::abs(Along(axis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical, travel));
    // A fast glide is caught without any travel. Otherwise the drag must be long enough and mainly
    // along the axis: 30 along and 40 across is left to another view.
    return (along > DragThreshold && along >= across) || std::abs(velocity) > CatchSpeed;
}

void ScrollView::HandleDragStart(Vec2 point) {
    motion = Motion::Dragged;
    velocity = 0;
    lastOffset = offset;
    // Where the content is held, with a visible overshoot turned back into the pull behind it.
    // `HandleDrag` undoes both, so the view does not jump when it is caught past an end.
    grip = PlaceOf(point) + std::clamp(offset, 0.0f, range) + PullFor(Overshoot(offset));
}

void ScrollView::HandleDrag(Vec2 point) {
    // A call that stopped the view in the middle of a drag has taken over, and the rest of the
    // drag is ignored.
    if (motion != Motion::Dragged) return;
    const float wanted = grip - PlaceOf(point);
    MoveTo(std::clamp(wanted, 0.0f, range) + (hasSoftEnds ? Resisted(Overshoot(wanted)) : 0));
}

void ScrollView::HandleDragEnd() {
    if (motion != Motion::Dragged) return;
    // Set even without inertia, since the glide is also what springs the view back from past an
    // end.
    motion = Motion::Gliding;
    if (!hasInertia) velocity = 0;
    if (const std::optional<float> rest = RestAfterDrag(offset, velocity)) SettleAt(*rest);
}

bool ScrollView::HandleWheel(float notches) {
    // Refusing lets the pointer offer the wheel to the next control above, such as a list around a
    // row.
    if (!draggable || axis != Axis::Vertical) return false;
    ScrollBy(-notches * WheelStep);
    return true;
}

float ScrollView::Overshoot(float at) const {
    // Negative before the start, positive past the end and 0 between: with a range of 500, 520
    // gives 20 and -15 gives -15.
    return at - std::clamp(at, 0.0f, range);
}

float ScrollView::PlaceOf(Vec2 canvasPoint) const {
    // Measured in the view's own units, so that the content keeps up with the finger in a scaled
    // view as well.
    return Along(axis, GetObject().ToCanvas().Inverse()(canvasPoint));
}

}  // namespace Tarnvale
