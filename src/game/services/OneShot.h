#pragma once

#include <functional>
#include <utility>

#include "engine/reactive/Lifetime.h"

namespace Tarnvale {

// Keeps a caller's callback until a service has its answer. It runs once at most, and not after its owner has ended.
template <class... Args>
class OneShot {
public:
    // In place of the one kept so far.
    void Keep(Lifetime newOwner, std::function<void(Args...)> newCallback) {
        owner = std::move(newOwner);
        callback = std::move(newCallback);
    }

    void Forget() { callback = nullptr; }

    // The callback is forgotten before it runs, so it may keep the next one.
    void Answer(Args... args) {
        const auto kept = std::exchange(callback, nullptr);
        if (kept && !owner.IsOver()) kept(args...);
    }

private:
    Lifetime owner;
    std::function<void(Args...)> callback;
};

}  // namespace Tarnvale
