/*
 * Raises an event by logging it, if the settings say so, and then calling the parameterless
 * listeners.
 */
#include "game/variables/events/GameEvent.h"

#include "engine/base/Log.h"
#include "game/variables/PlumeSettings.h"

namespace PlumeAssets {

void GameEventBase::Raise() {
    LogRaise();
    listeners.Call();
}

void GameEventBase::AddListener(const Lifetime& owner, const Callback<>& callback) {
    listeners.Add(owner, callback);
}

void GameEventBase::RemoveListener(const Callback<>& callback) {
    listeners.Remove(callback);
}

void GameEventBase::Fields(FieldList& f) {
    // The name is not saved here.
    f("description", description);
}

void GameEventBase::LogRaise() const {
    // Read at each raise, so a changed setting counts from the next one.
    if (PlumeSettings::Instance().showDebugWhenEventRaised) Tarnvale::Log::Info("{} Game Event Raised", name);
}

}  // namespace PlumeAssets
