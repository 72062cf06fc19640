#pragma once

#include <memory>

namespace Tarnvale {

// How long something may go on. Every subscription, timer, tween, routine and service callback is started with one and
// ends with it. It comes from a component (`UntilDisabled()`, `UntilDestroyed()`), an object or a `Scope`.
class Lifetime {
public:
    // One that is over already.
    Lifetime() = default;

    bool IsOver() const {
        for (const State* link = state.get(); link && !link->ended; link = link->outer.get()) {
            if (!link->outer) return false;
        }
        return true;
    }

private:
    friend class Scope;

    struct State {
        bool ended = false;
        std::shared_ptr<State> outer;
    };

    std::shared_ptr<State> state;
};

// A lifetime that its holder can end, and that ends with the holder at the latest. It is how a group of subscriptions
// is dropped or a timer is cancelled:
//
//     After(autoHide.Begin(UntilDisabled()), 3, [this] { Hide(); });
//     autoHide.End();
class Scope {
public:
    Scope() = default;
    Scope(Scope&&) noexcept = default;
    Scope& operator=(Scope&& other) noexcept;
    ~Scope();

    // Ends what ran so far and begins a new lifetime, which also ends with `outer` when that is given.
    Lifetime Begin();
    Lifetime Begin(const Lifetime& outer);

    // The lifetime begun last; a new one when there is none, or after `End`.
    const Lifetime& Current();

    void End();
    bool IsRunning() const { return !current.IsOver(); }

private:
    Lifetime current;
};

}  // namespace Tarnvale
