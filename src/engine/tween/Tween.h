#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/reactive/Lifetime.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Ease.h"

namespace Tarnvale {

class Graphic;
class Object;

enum class Loop {
    Restart,
    Yoyo,         // there and back; each way counts as one loop
    Incremental,  // each loop goes as far again from where the last one ended
};

inline constexpr int Endless = -1;

// The recipe of a change over time. It does nothing until it is started:
//
//     Sequence()
//         .Append(ScaleTo(*card, 0.4f, 0.15f).Eased(Ease::InBack))
//         .Join(FadeTo(*card, 0, 0.15f))
//         .OnComplete([this] { Close(); })
//         .Start(UntilDestroyed());
//
// It reads its start value when it begins, which is after its delay. It ends silently with its owner, and when an
// object that it moves is destroyed. To stop one, start it with a `Scope` and end that, or give it an id.
class [[nodiscard]] Tween {
public:
    Tween(const Tween&);
    Tween(Tween&&) noexcept;
    Tween& operator=(const Tween&);
    Tween& operator=(Tween&&) noexcept;
    ~Tween();

    // Out-quad unless set. A sequence leaves easing to its steps.
    Tween& Eased(Ease ease);
    // Once, before the first loop.
    Tween& Delay(float seconds);
    Tween& Loops(int count, Loop kind = Loop::Restart);
    // The given value is a distance from the start value.
    Tween& Relative();
    // The other way round: jumps to the given value inside `Start`, and moves to the value that it found there.
    Tween& From();
    Tween& OnComplete(std::function<void()> action);
    // Also ends with `target`.
    Tween& While(Lifetime target);

    // These two count only on the tween that is started, not on a step.
    Tween& Id(std::string id);
    Tween& InRealTime();

    // The steps of a sequence. `Join` begins together with the step appended last.
    Tween& Append(Tween step);
    Tween& Join(Tween step);
    Tween& Insert(float seconds, Tween step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> action);

    // Delay and loops included; infinite when endless.
    double TotalSeconds() const;

    // Never completes inside this call: a tween of no length does so in the next tween step.
    void Start(Lifetime owner) const;

private:
    friend class TweenPlayback;
    friend class RunningTween;
    friend Tween Sequence();
    template <class T>
    friend Tween MakeTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds);

    // Sets the value for a progress, where 0 is the start and 1 the end.
    using Setter = std::function<void(float progress)>;

    Tween();

    std::function<Setter(bool relative, bool from)> begin;  // none in a sequence
    std::vector<Tween> steps;                               // by their delays, which count from the sequence's start
    std::function<void()> onComplete;
    std::vector<Lifetime> targets;  // also those of the steps
    std::string id;
    double length = 0;  // of one loop
    double delay = 0;
    double lastAppendedAt = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    bool relative = false;
    bool from = false;
};

Tween Sequence();

Tween TweenTo(std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween TweenTo(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds);
Tween TweenTo(std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds);
// The field must last as long as the tween's owner.
Tween TweenTo(float& field, float end, float seconds);

Tween MoveTo(Object& object, Vec2 position, float seconds);
Tween MoveXTo(Object& object, float x, float seconds);
Tween MoveYTo(Object& object, float y, float seconds);
Tween ResizeTo(Object& object, Vec2 size, float seconds);
Tween ScaleTo(Object& object, Vec2 scale, float seconds);
Tween ScaleTo(Object& object, float scale, float seconds);
Tween RotateTo(Object& object, float degrees, float seconds);
Tween TurnTo(Object& object, float degrees, float seconds);
Tween FadeTo(Object& object, float alpha, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween TintTo(Graphic& graphic, Color color, float seconds);

namespace Tweens {

// Stops every tween with that id where it is.
void Kill(const std::string& id);

// Takes every tween with that id to its end inside this call, callbacks included. An endless one is killed.
void Complete(const std::string& id);

int LiveCount();

}  // namespace Tweens
}  // namespace Tarnvale
