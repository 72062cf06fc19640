/*
 * Runs the type-erased streams: a source is a function that is handed an observer and feeds it.
 * Each operator wraps its source in a new function that, on subscription, builds an inner observer
 * whose lifetime hangs on the outer one, so ending the outer subscription ends the chain above it.
 * Values and completion travel down through the observers, which fall silent once their scope has
 * ended.
 */
#include "engine/reactive/Stream.h"

namespace Tarnvale {

struct ErasedObserver::State {
    Scope scope;
    ErasedHandler onValue;
    std::function<void()> onComplete;
};

ErasedObserver::ErasedObserver(const Lifetime& owner, ErasedHandler onValue, std::function<void()> onComplete)
    : state(std::make_shared<State>(Scope(), std::move(onValue), std::move(onComplete))) {
    state->scope.Begin(owner);
}

void ErasedObserver::Deliver(const void* value) const {
    // Keeps the state alive while the handler runs, even if that handler drops the last observer.
    const auto running = state;
    if (running->scope.IsRunning()) running->onValue(value);
}

void ErasedObserver::Complete() const {
    const auto running = state;
    if (!running->scope.IsRunning()) return;
    // Ended before the callback, so a second call, even from within it, finds nothing running and
    // `onComplete` runs at most once.
    running->scope.End();
    if (running->onComplete) running->onComplete();
}

Lifetime ErasedObserver::UntilEnded() const {
    // `Current` would begin a new lifetime after `End`; the default one is over already.
    return state->scope.IsRunning() ? state->scope.Current() : Lifetime();
}

namespace Streams {

ErasedStream Filter(ErasedStream source, std::function<bool(const void*)> keep) {
    return [source = std::move(source), keep = std::move(keep)](const ErasedObserver& observer) {
        const auto onValue = [observer, keep](const void* value) {
            if (keep(value)) observer.Deliver(value);
        };
        source({observer.UntilEnded(), onValue, [observer] { observer.Complete(); }});
    };
}

ErasedStream First(ErasedStream source) {
    return [source = std::move(source)](const ErasedObserver& observer) {
        const auto waiting = std::make_shared<Scope>();
        const auto onValue = [observer, waiting](const void* value) {
            waiting->End();  // first, because the handler may well cause a second value
            observer.Deliver(value);
            observer.Complete();
        };
        source({waiting->Begin(observer.UntilEnded()), onValue, [observer] { observer.Complete(); }});
    };
}

ErasedStream Merge(ErasedStream one, ErasedStream other) {
    return [one = std::move(one), other = std::move(other)](const ErasedObserver& observer) {
        const auto onValue = [observer](const void* value) { observer.Deliver(value); };
        // Copies of this callback share the count: the first source to complete takes it from 2 to
        // 1, the second to 0.
        const auto onComplete = [observer, open = std::make_shared<int>(2)] {
            if (--*open == 0) observer.Complete();
        };
        one({observer.UntilEnded(), onValue, onComplete});
        other({observer.UntilEnded(), onValue, onComplete});
    };
}

ErasedStream Then(ErasedStream source, std::function<ErasedStream()> next) {
    return [source = std::move(source), next = std::move(next)](const ErasedObserver& observer) {
        // `next` is called only on completion, and its stream then feeds and completes the same
        // observer.
        source({observer.UntilEnded(), [](const void*) {}, [observer, next] { next()(observer); }});
    };
}

}  // namespace Streams
}  // namespace Tarnvale
