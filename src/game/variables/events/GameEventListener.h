#pragma once

#include "engine/scene/Component.h"
#include "game/variables/events/GameEvent.h"

namespace PlumeAssets {

// While it is enabled, forwards every raise of `gameEvent` to the calls wired into `response`.
template <class Event, class... Value>
class BaseGameEventListener : public Tarnvale::Component {
public:
    Tarnvale::Ref<Event> gameEvent;
    Tarnvale::Response<Value...> response;

    std::string GetDescription() const { return gameEvent ? gameEvent->description : "No game event attached"; }

private:
    void OnEnabled() override {
        if (gameEvent) gameEvent->AddListener(UntilDisabled(), {this, &BaseGameEventListener::OnEventRaised});
    }

    void OnEventRaised(const Value&... value) { response.Emit(value...); }
};

// Listens to any event or variable.
using GameEventListener = BaseGameEventListener<GameEventBase>;

template <class T>
using TypedGameEventListener = BaseGameEventListener<TypedGameEvent<T>, T>;

}  // namespace PlumeAssets
