#pragma once

#include "game/variables/events/GameEvent.h"
#include "game/variables/values/TextForm.h"

namespace PlumeAssets {

// An event that keeps its last value. Every set raises it, changed or not, and a new listener is called at once.
template <class T>
class BaseVariable : public TypedGameEvent<T> {
public:
    T initValue{};

    const T& Value() const { return value; }
    operator const T&() const { return value; }

    void Set(T newValue) {
        value = newValue;
        this->Raise(newValue);
    }

    // Raises nothing.
    void Reset() { value = initValue; }

    void AddListener(const Lifetime& owner, const Callback<>& callback) override {
        TypedGameEvent<T>::AddListener(owner, callback);
        if (callback && !owner.IsOver()) callback();
    }

    void AddListener(const Lifetime& owner, const Callback<T>& callback) override {
        TypedGameEvent<T>::AddListener(owner, callback);
        if (callback && !owner.IsOver()) callback(T(value));
    }

    std::string ToString() const override { return TextForm(value); }

    void Fields(FieldList& f) override {
        TypedGameEvent<T>::Fields(f);
        if constexpr (Storable<T>) {
            f("value", value);
            f("initValue", initValue);
        }
    }

private:
    T value{};
};

// The kinds that the game uses, compiled once. The others are in types/Aliases.h.
using BoolVariable = BaseVariable<bool>;
using IntVariable = BaseVariable<int>;
using DoubleVariable = BaseVariable<double>;

extern template class TypedGameEvent<bool>;
extern template class TypedGameEvent<int>;
extern template class TypedGameEvent<double>;
extern template class BaseVariable<bool>;
extern template class BaseVariable<int>;
extern template class BaseVariable<double>;

}  // namespace PlumeAssets
