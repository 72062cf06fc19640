/*
 * Builds the recipes that carry a value from one end to the other. The public functions hand a
 * getter and a setter to MakeTween, and those that change a field make the pair with OfField.
 * Nothing is read or written here: the current value is read when a playback first calls `begin`,
 * which answers with the setter for that run. Tweens of an object or a graphic also end when it is
 * destroyed, because they hold a reference into it.
 */
#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Tarnvale {

// With a current value of 10 and an end of 5, the value runs from 10 to 5. If relative it runs
// from 10 to 15, if from it runs from 5 to 10, and with both from 15 to 10.
template <class T>
Tween MakeTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    Tween tween;
    // A negative length becomes 0, which a playback shows as done at once.
    tween.length = std::max(0.0f, seconds);
    tween.begin = [get = std::move(get), set = std::move(set), end](bool relative, bool from) -> Tween::Setter {
        T first = get();
        T last = relative ? first + end : end;
        if (from) std::swap(first, last);
        // Rounding must not leave the value just short of its end.
        return [=](float progress) { set(progress == 1 ? last : Lerp(first, last, progress)); };
    };
    return tween;
}

namespace {

// The recipe keeps a reference to the field, so the field must outlast every run of it. T is named
// in the call because it can't be deduced from lambdas.
template <class T>
Tween OfField(T& field, T end, float seconds) {
    return MakeTween<T>([&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

}  // namespace

Tween TweenTo(std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    return MakeTween(std::move(get), std::move(set), end, seconds);
}

Tween TweenTo(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds) {
    return MakeTween(std::move(get), std::move(set), end, seconds);
}

Tween TweenTo(std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds) {
    return MakeTween(std::move(get), std::move(set), end, seconds);
}

// No lifetime is attached here, unlike the tweens of objects below, so the caller has to end the
// tween before the field goes.
Tween TweenTo(float& field, float end, float seconds) {
    return OfField(field, end, seconds);
}

Tween MoveTo(Object& object, Vec2 position, float seconds) {
    return OfField(object.position, position, seconds).While(object.UntilDestroyed());
}

// Writes x alone, so it can run beside a MoveYTo with its own length and ease. MoveTo writes both
// in every frame.
Tween MoveXTo(Object& object, float x, float seconds) {
    return OfField(object.position.x, x, seconds).While(object.UntilDestroyed());
}

Tween MoveYTo(Object& object, float y, float seconds) {
    return OfField(object.position.y, y, seconds).While(object.UntilDestroyed());
}

Tween ResizeTo(Object& object, Vec2 size, float seconds) {
    return OfField(object.size, size, seconds).While(object.UntilDestroyed());
}

Tween ScaleTo(Object& object, Vec2 scale, float seconds) {
    return OfField(object.scale, scale, seconds).While(object.UntilDestroyed());
}

Tween ScaleTo(Object& object, float scale, float seconds) {
    return ScaleTo(object, {scale, scale}, seconds);
}

Tween RotateTo(Object& object, float degrees, float seconds) {
    return OfField(object.rotation, degrees, seconds).While(object.UntilDestroyed());
}

Tween TurnTo(Object& object, float degrees, float seconds) {
    return OfField(object.turn, degrees, seconds).While(object.UntilDestroyed());
}

Tween FadeTo(Object& object, float alpha, float seconds) {
    return OfField(object.alpha, alpha, seconds).While(object.UntilDestroyed());
}

// Fades this graphic alone; an object's alpha is also passed down to its children.
Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    return OfField(graphic.color.a, alpha, seconds).While(graphic.UntilDestroyed());
}

// Writes the alpha of the colour too, so it competes with a FadeTo on the same graphic.
Tween TintTo(Graphic& graphic, Color color, float seconds) {
    return OfField(graphic.color, color, seconds).While(graphic.UntilDestroyed());
}

}  // namespace Tarnvale
