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

    // Loads the entries again into a record of its own, which is then dropped: only the damage that it reports counts.
    void Examine() override {
        auto trial = std::make_unique<T>();
        trial->Initialize(state->ID);
        std::swap(state, trial);
        LoadState();
        std::swap(state, trial);
    }

protected:
    virtual void LoadState() { LoadFromJson(); }

    // A sound entry replaces the record by a new one, on which `InitValues` is not run.
    void LoadFromJson() {
        ReadEntry(Key(), [this](std::string_view text) {
            auto loaded = std::make_unique<T>();
            loaded->ID = Key();
            std::optional<std::string> problem = ReadSound(text, *loaded);
            if (!problem) state = std::move(loaded);
            return problem;
        });
    }

    std::unique_ptr<T> state;

private:
    IDataState& Record() const final { return *state; }
};

}  // namespace Tarnvale::Hollowmere
