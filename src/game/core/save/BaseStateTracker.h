#pragma once

#include <memory>
#include <stdexcept>

#include "game/core/save/StateTracker.h"

namespace Tarnvale::Hollowmere {

// Creates a record, fills it from the save file and writes it back as JSON. A subclass says when:
//
//     void SubscribeDataStream() override { SaveToJsonOn(state->level, state->hasManager); }
//
// Its owner only calls `Construct`. That also makes it one of AppState's data streams until it is destroyed.
template <class T>
class BaseStateTracker : public StateTracker {
public:
    // An empty id stands for the name of the record's type.
    T& Construct(std::string id = "") {
        if (state) throw std::logic_error("The record " + state->ID + " is loaded already");
        state = std::make_unique<T>();
        state->Initialize(std::move(id));
        LoadState();
        JoinDataStreams();
        return *state;
    }

protected:
    virtual void LoadState() { LoadFromJson(); }

    // A sound entry replaces the record by a new one, on which `InitValues` is not run.
    void LoadFromJson() {
        auto loaded = std::make_unique<T>();
        if (ReadJsonInto(*loaded)) state = std::move(loaded);
    }

    std::unique_ptr<T> state;

private:
    IDataState& Record() const final { return *state; }
};

}  // namespace Tarnvale::Hollowmere
