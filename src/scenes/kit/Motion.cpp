/*
 * Attaches looping or one-time tweens to objects by way of a small component that starts a fresh
 * tween whenever it is enabled. Hiding the object stops the tween wherever it is, so each maker
 * first puts the value it moves back to its start. `PopIn` and `Pulse` both write the scale, so
 * they should not share an object.
 */
#include "scenes/kit/Motion.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

class ShownMotion : public Component {
public:
    explicit ShownMotion(std::function<Tween()> make) : make(std::move(make)) {}

private:
    void OnEnabled() override { make().InRealTime().Start(UntilDisabled()); }

    std::function<Tween()> make;
};

}  // namespace

void WhenShown(Object& object, std::function<Tween()> make) {
    object.Add<ShownMotion>(std::move(make));
}

void PopIn(Object& object, float delay) {
    WhenShown(object, [&object, delay] {
        // A delayed object waits at no size, or it would stand in sight before its turn. Without a
        // delay it starts at 0.8 for a gentler pop.
        object.scale = delay > 0 ? Vec2{} : Vec2{0.8f, 0.8f};
        return ScaleTo(object, 1, 0.25f).Eased(Ease::OutBack).Delay(delay);
    });
}

void FadeIn(Object& object, float seconds) {
    WhenShown(object, [&object, seconds] {
        object.alpha = 0;
        return FadeTo(object, 1, seconds);
    });
}

void Pulse(Object& object, float scale) {
    WhenShown(object, [&object, scale] {
        object.scale = {1, 1};
        return ScaleTo(object, scale, 0.6f).Eased(Ease::InOutSine).Loops(Endless, Loop::Yoyo);
    });
}

void Bob(Object& object, float distance) {
    // `rest` is taken when `Bob` is called, so the object must be in place by then. From a rest of
    // 100 and a distance of 12 it sways between 100 and 88.
    WhenShown(object, [&object, distance, rest = object.position.y] {
        object.position.y = rest;
        return MoveYTo(object, rest - distance, 0.9f).Eased(Ease::InOutSine).Loops(Endless, Loop::Yoyo);
    });
}

void Spin(Object& object, float secondsPerTurn) {
    WhenShown(object, [&object, secondsPerTurn] {
        object.rotation = 0;
        return RotateTo(object, 360, secondsPerTurn).Eased(Ease::Linear).Loops(Endless);
    });
}

}  // namespace Tarnvale::Hollowmere::Kit
