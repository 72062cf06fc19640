#pragma once

#include <vector>

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

struct SingleValue {
    std::string_view name;
    Reactive<double>& value;
};

// A tracker that stores each number of its record as an entry of its own, and no JSON. A subclass only lists them.
template <class T>
class SingleValueTracker : public BaseStateTracker<T> {
public:
    void SaveAll() override {
        for (const auto& [name, value] : SingleValues()) this->SaveReactiveProperty(value, name);
    }

protected:
    virtual std::vector<SingleValue> SingleValues() const = 0;

    void LoadState() override {
        for (const auto& [name, value] : SingleValues()) this->LoadReactiveProperty(value, name);
    }

    void SubscribeDataStream() override {
        for (const auto& [name, value] : SingleValues()) this->SaveOnEveryChange(value, name);
    }
};

}  // namespace Tarnvale::Hollowmere
