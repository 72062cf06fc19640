/*
 * Keeps the started tweens and moves them on once a frame. Start copies the recipe into a
 * RunningTween, and the list seeks it to the time since its start on the recipe's clock. Killing
 * or completing a tween just ends it. It leaves the list at the end of the next step, so callbacks
 * may start and end tweens while the list is being walked.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenPlayback.h"

namespace Tarnvale {

// A started tween: a playback on the frame's clock.
class RunningTween {
public:
    RunningTween(const Tween& tween, const Lifetime& owner)
        : recipe(tween), playback(recipe, life.Begin(owner)), startTime(Frame::Time(recipe.clock)) {}

    bool IsOver() const { return playback.IsOver(); }
    // An empty id matches nothing, so tweens without an id can't be ended by one.
    bool HasId(const std::string& id) const { return !id.empty() && recipe.id == id; }

    void Step() { Seek(Frame::Time(recipe.clock) - startTime); }
    void Kill() { life.End(); }

    void Complete() {
        // An endless tween has no end to show, so it is just killed where it stands.
        if (std::isfinite(recipe.TotalSeconds())) Seek(recipe.TotalSeconds());
        Kill();
    }

private:
    // A tween that fails is ended, or it would fail again in every frame.
    void Seek(double seconds) {
        if (IsOver()) return;
        try {
            playback.Seek(seconds);
        } catch (const std::exception& failure) {
            LogFailure("a tween", failure);
            Kill();
        }
    }

    // The order of these members matters: the playback refers to `recipe` and takes its lifetime
    // from `life`, so both must be built before it and destroyed after it.
    Tween recipe;
    Scope life;
    TweenPlayback playback;
    double startTime;
};

namespace {

struct TweenList {
    TweenList() {
        Engine::Current().AddStep(Phase::Tweens, Engine::Current().UntilEnded(), [this] { Step(); });
    }

    // Tweens that `visit` starts are left out.
    template <class Visit>
    void ForEach(Visit visit) {
        // A callback may add to the list and move its storage, so this goes by index, up to the
        // count at the start.
        for (std::size_t index = 0, count = tweens.size(); index < count; ++index) visit(*tweens[index]);
    }

    void Step() {
        ForEach([](RunningTween& tween) { tween.Step(); });
        std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
    }

    // Held by pointer, because a playback refers to the recipe beside it and so must stay at its
    // address when the list grows.
    std::vector<std::unique_ptr<RunningTween>> tweens;
};

}  // namespace

void Tween::Start(Lifetime owner) const {
    auto running = std::make_unique<RunningTween>(*this, owner);
    Slot<TweenList>().tweens.push_back(std::move(running));
}

void Tweens::Kill(const std::string& id) {
    Slot<TweenList>().ForEach([&id](RunningTween& tween) {
        if (tween.HasId(id)) tween.Kill();
    });
}

void Tweens::Complete(const std::string& id) {
    Slot<TweenList>().ForEach([&id](RunningTween& tween) {
        if (tween.HasId(id)) tween.Complete();
    });
}

int Tweens::LiveCount() {
    // Tweens that ended since the last step are still in the list, and are not counted.
    const auto isLive = [](const auto& tween) { return !tween->IsOver(); };
    return static_cast<int>(std::ranges::count_if(Slot<TweenList>().tweens, isLive));
}

}  // namespace Tarnvale
