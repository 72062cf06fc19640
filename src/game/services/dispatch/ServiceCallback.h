#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Lifetime.h"

namespace Corvantis::Common {

// Where a service's answer goes: `{UntilDestroyed(), [this](bool success) { ... }}`, or `{}` for nowhere. It is not
// called once its owner has ended. Only copies of one callback are equal.
template <class... Args>
class ServiceCallback {
public:
    ServiceCallback() = default;
    ServiceCallback(Tarnvale::Lifetime owner, std::function<void(const Args&...)> handler)
        : target(std::make_shared<const Target>(Target{std::move(owner), std::move(handler)})) {}

    // Whether one was given.
    explicit operator bool() const { return target != nullptr; }
    bool operator==(const ServiceCallback&) const = default;

    void operator()(const Args&... args) const {
        // The handler may replace the callback that it was called through.
        const auto held = target;
        if (held && !held->owner.IsOver()) held->handler(args...);
    }

private:
    struct Target {
        Tarnvale::Lifetime owner;
        std::function<void(const Args&...)> handler;
    };

    std::shared_ptr<const Target> target;
};

}  // namespace Corvantis::Common
