#pragma once

#include "engine/reactive/Stream.h"

namespace Tarnvale {

// A value that can be watched. A new subscriber gets the value at once, and from then on only changes. When a handler
// sets the value again, the handlers after it hear only the newer value, so nobody is left on a stale one.
template <class T>
class Reactive {
public:
    Reactive() = default;
    Reactive(T initial) : cell(std::make_shared<Cell>(std::move(initial))) {}
    Reactive(Reactive&&) noexcept = default;

    // Assigning would silently drop the subscribers: use Set.
    Reactive& operator=(Reactive&&) = delete;

    const T& Value() const { return cell->value; }

    void Set(T value) {
        if (IsSame(value, cell->value)) return;
        const auto kept = cell;
        kept->value = value;
        kept->subscribers.Notify(&value, Subscribers::Overtaken::Stops);
    }

    // `handler` takes the value, or nothing.
    template <class Handler>
    void Subscribe(Lifetime owner, Handler handler) const {
        Watch(cell, std::move(owner), Erase<T>(std::move(handler)));
    }

    Stream<T> AsStream() const {
        return Stream<T>([cell = cell](const ErasedObserver& observer) {
            Watch(cell, observer.UntilEnded(), [observer](const void* value) { observer.Deliver(value); });
        });
    }

private:
    struct Cell {
        T value{};
        Subscribers subscribers;
    };

    static bool IsSame(const T& one, const T& other) {
        if constexpr (std::is_floating_point_v<T>) {
            if (one != one && other != other) return true;
        }
        return one == other;
    }

    static void Watch(std::shared_ptr<Cell> cell, Lifetime owner, ErasedHandler handler) {
        const T current = cell->value;
        cell->subscribers.AddAndDeliver(std::move(owner), std::move(handler), &current);
    }

    std::shared_ptr<Cell> cell = std::make_shared<Cell>();
};

}  // namespace Tarnvale
