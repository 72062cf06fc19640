#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/reactive/Lifetime.h"

namespace Tarnvale {

// What a stream carries when it only tells that something happened.
struct Nothing {};

// A handler with its value's type erased, so that the machinery is compiled once and not for every type.
using ErasedHandler = std::function<void(const void* value)>;

// `handler` takes a T, or nothing when it does not care for the value.
template <class T, class Handler>
ErasedHandler Erase(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] const void* value) mutable {
        if constexpr (std::is_invocable_v<Handler&, const T&>) {
            handler(*static_cast<const T*>(value));
        } else {
            handler();
        }
    };
}

// The handlers of one subject or reactive value, in order of subscription. A handler may subscribe, notify and end
// lifetimes; one that is added during a notification first hears the next.
class Subscribers {
public:
    // What becomes of a notification when one of its handlers causes another.
    enum class Overtaken { Continues, Stops };

    void Add(Lifetime owner, ErasedHandler handler);

    // Also hands the new handler `current` at once.
    void AddAndDeliver(Lifetime owner, ErasedHandler handler, const void* current);

    void Notify(const void* value, Overtaken overtaken);

    // The subscriptions held in the whole process. One that has ended is let go when its list is next used.
    static int Count();

private:
    struct Entry;

    void DropEnded();

    std::vector<std::shared_ptr<Entry>> entries;
    std::size_t notifications = 0;
    int depth = 0;
};

}  // namespace Tarnvale
