/*
 * Lets a field read and write either its own constant or a shared variable through the same calls.
 * FollowsVariable makes the choice for Value and Set: the variable counts only when useConstant is
 * false and the link is set, and in all other cases the constant is used.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "game/variables/values/Variable.h"

namespace PlumeAssets {

// A field that is either a constant or a link to a shared variable.
template <class T>
class BaseReference {
public:
    BaseReference() = default;
    explicit BaseReference(T constant) : useConstant(true), constantValue(std::move(constant)) {}

    bool useConstant = false;
    T constantValue{};
    Tarnvale::Ref<BaseVariable<T>> variable;

    const T& Value() const { return FollowsVariable() ? variable->Value() : constantValue; }

    // While a variable is followed, the write goes to it and reaches everyone who shares it.
    // Otherwise the value is kept here and useConstant is switched on, so a variable linked later
    // does not hide it.
    void Set(T value) {
        if (FollowsVariable()) return variable->Set(std::move(value));
        constantValue = std::move(value);
        useConstant = true;
    }

    // False for a fresh reference, although Value still answers then, with the default
    // constantValue.
    bool IsValueDefined() const { return useConstant || variable; }
    BaseReference CreateCopy() const { return *this; }

    // Without a variable the callback is neither kept nor called.
    void AddListener(const Lifetime& owner, const Callback<>& callback) {
        if (variable) variable->AddListener(owner, callback);
    }

    void RemoveListener(const Callback<>& callback) {
        if (variable) variable->RemoveListener(callback);
    }

    std::string ToString() const { return TextForm(Value()); }

private:
    bool FollowsVariable() const { return !useConstant && variable; }
};

}  // namespace PlumeAssets
