/*
 * Keeps an event's callbacks, each beside the scope of its subscription to `raised`. `Call` packs
 * the values into one tuple, which each subscription unpacks again for its callback.
 */
#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/reactive/Subject.h"
#include "game/variables/events/Callback.h"

namespace PlumeAssets {

// The callbacks registered on one event, in order of registration and without duplicates.
template <class... Args>
class Listeners {
public:
    void Add(const Tarnvale::Lifetime& owner, const Callback<Args...>& callback) {
        // Ended registrations go first; otherwise one could pass for a duplicate and keep its
        // callback from being added again.
        std::erase_if(registrations, [](const Registration& each) { return !each.scope.IsRunning(); });
        if (!callback || std::any_of(registrations.begin(), registrations.end(), Calling(callback))) return;
        raised.Subscribe(registrations.emplace_back(callback).scope.Begin(owner),
                         [callback](const std::tuple<Args...>& values) { std::apply(callback, values); });
    }

    void Remove(const Callback<Args...>& callback) { std::erase_if(registrations, Calling(callback)); }

    void Call(const Args&... values) { raised.Emit({values...}); }

private:
    struct Registration {
        Callback<Args...> callback;
        Tarnvale::Scope scope;
    };

    static auto Calling(const Callback<Args...>& callback) {
        // Holds the callback by reference, so the predicate must not outlive the call that made
        // it.
        return [&callback](const Registration& each) { return each.callback == callback; };
    }

    std::vector<Registration> registrations;
    Tarnvale::Subject<std::tuple<Args...>> raised;
};

}  // namespace PlumeAssets
