#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "game/variables/events/IGameEvent.h"
#include "game/variables/events/Listeners.h"

namespace PlumeAssets {

using Tarnvale::FieldList;
using Tarnvale::Lifetime;

// An asset that carries a notification from whoever raises it to whoever listens, without either knowing the other.
// A listener is registered until it is removed or its owner ends.
class GameEventBase : public IGameEvent<> {
public:
    virtual ~GameEventBase() = default;

    std::string name;
    std::string description;

    void Raise() final;
    void AddListener(const Lifetime& owner, const Callback<>& callback) override;
    void RemoveListener(const Callback<>& callback) override;

    virtual std::string ToString() const { return name; }

    // What is saved of it.
    virtual void Fields(FieldList& f);

    // Lets a `Ref` or a `Link` point at it.
    const Lifetime& UntilDestroyed() { return life.Current(); }

protected:
    void LogRaise() const;

private:
    Listeners<> listeners;
    Tarnvale::Scope life;
};

class GameEvent : public GameEventBase {};

// The types of value that have a saved form.
template <class T>
concept Storable = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::floating_point<T> || std::same_as<T, std::string>;

// An event that carries a value. It reaches its typed listeners first, then the parameterless ones.
template <class T>
class TypedGameEvent : public GameEventBase, public IGameEvent<T> {
public:
    using GameEventBase::AddListener;
    using GameEventBase::Raise;
    using GameEventBase::RemoveListener;

    T debugValue{};

    void Raise(const T& value) final {
        LogRaise();
        typedListeners.Call(value);
        Raise();
    }

    void AddListener(const Lifetime& owner, const Callback<T>& callback) override {
        typedListeners.Add(owner, callback);
    }
    void RemoveListener(const Callback<T>& callback) override { typedListeners.Remove(callback); }

    void Fields(FieldList& f) override {
        GameEventBase::Fields(f);
        if constexpr (Storable<T>) f("debugValue", debugValue);
    }

private:
    Listeners<T> typedListeners;
};

}  // namespace PlumeAssets
