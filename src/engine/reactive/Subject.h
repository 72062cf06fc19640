#pragma once

#include "engine/reactive/Stream.h"

namespace Tarnvale {

// Announces values to whoever subscribed before. Until someone does, it holds nothing and emitting costs nothing.
template <class T = Nothing>
class Subject {
public:
    Subject() = default;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    // `handler` takes the value, or nothing.
    template <class Handler>
    void Subscribe(Lifetime owner, Handler handler) const {
        List()->Add(std::move(owner), Erase<T>(std::move(handler)));
    }

    // By value: every handler gets what was emitted, whatever an earlier one does to the original.
    void Emit(T value = {}) {
        if (const auto list = subscribers) list->Notify(&value, Subscribers::Overtaken::Continues);
    }

    Stream<T> AsStream() const {
        return Stream<T>([list = List()](const ErasedObserver& observer) {
            list->Add(observer.UntilEnded(), [observer](const void* value) { observer.Deliver(value); });
        });
    }

    operator Stream<T>() const { return AsStream(); }

private:
    const std::shared_ptr<Subscribers>& List() const {
        if (!subscribers) subscribers = std::make_shared<Subscribers>();
        return subscribers;
    }

    mutable std::shared_ptr<Subscribers> subscribers;
};

// A list of calls that a template wires to a component:
//
//     state.onStateEnter.Subscribe(setter.UntilDestroyed(), [&setter] { setter.Run(); });
template <class T = Nothing>
using Response = Subject<T>;

}  // namespace Tarnvale
