#pragma once

#include "engine/reactive/Lifetime.h"
#include "game/variables/events/Callback.h"

namespace PlumeAssets {

// What can be raised and listened to, with one value or with none.
template <class... Value>
class IGameEvent {
public:
    virtual void Raise(const Value&... value) = 0;
    virtual void AddListener(const Tarnvale::Lifetime& owner, const Callback<Value...>& callback) = 0;
    virtual void RemoveListener(const Callback<Value...>& callback) = 0;

protected:
    ~IGameEvent() = default;
};

}  // namespace PlumeAssets
