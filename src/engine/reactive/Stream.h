#pragma once

#include "engine/reactive/Subscribers.h"

namespace Tarnvale {

// The receiving end of one subscription to a stream. It passes on nothing once it is complete or its owner is gone.
class ErasedObserver {
public:
    ErasedObserver(const Lifetime& owner, ErasedHandler onValue, std::function<void()> onComplete);

    void Deliver(const void* value) const;
    void Complete() const;

    // For whatever the source starts in order to feed this subscription.
    Lifetime UntilEnded() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

// A stream of any type; `Stream<T>` puts the type back on.
using ErasedStream = std::function<void(const ErasedObserver&)>;

namespace Streams {
ErasedStream Filter(ErasedStream source, std::function<bool(const void*)> keep);
ErasedStream First(ErasedStream source);
ErasedStream Merge(ErasedStream one, ErasedStream other);
ErasedStream Then(ErasedStream source, std::function<ErasedStream()> next);
}  // namespace Streams

// What the source of a cold stream talks to.
template <class T = Nothing>
class Observer : public ErasedObserver {
public:
    explicit Observer(const ErasedObserver& observer) : ErasedObserver(observer) {}

    void Emit(const T& value = {}) const { Deliver(&value); }

    // Emits one value and completes.
    void Finish(const T& value = {}) const {
        Emit(value);
        Complete();
    }
};

// Values over time. A stream is a recipe: nothing happens until it is subscribed, and then anew for each subscription.
template <class T = Nothing>
class Stream {
public:
    explicit Stream(ErasedStream source) : source(std::move(source)) {}

    // A cold stream: `start(Observer<T>)` runs for each subscription.
    template <class Start>
    static Stream Create(Start start) {
        return Stream([start = std::move(start)](const ErasedObserver& observer) { start(Observer<T>(observer)); });
    }

    template <class Handler>
    void Subscribe(const Lifetime& owner, Handler onValue, std::function<void()> onComplete = {}) const {
        if (!owner.IsOver()) source(ErasedObserver(owner, Erase<T>(std::move(onValue)), std::move(onComplete)));
    }

    template <class Predicate>
    Stream Filter(Predicate keep) const {
        return Stream(
            Streams::Filter(source, [keep](const void* value) { return keep(*static_cast<const T*>(value)); }));
    }

    // The first value, and then completion.
    Stream First() const { return Stream(Streams::First(source)); }

    // The values of both; complete when both are.
    Stream Merge(const Stream& other) const { return Stream(Streams::Merge(source, other.source)); }

    // Waits for this stream to complete, then goes on as the stream that `next()` answers.
    template <class Next>
    auto Then(Next next) const {
        return decltype(next())(Streams::Then(source, [next] { return next().source; }));
    }

    // Only that there was a value, so that streams of different types can be merged.
    Stream<Nothing> WithoutValues() const {
        return Stream<Nothing>([source = source](const ErasedObserver& erased) {
            const Observer<Nothing> observer(erased);
            source({observer.UntilEnded(), [observer](const void*) { observer.Emit(); },
                    [observer] { observer.Complete(); }});
        });
    }

private:
    template <class>
    friend class Stream;

    ErasedStream source;
};

}  // namespace Tarnvale
