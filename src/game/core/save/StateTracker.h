#pragma once

#include <string>
#include <string_view>

#include "game/core/save/DataState.h"
#include "game/core/save/IDataStream.h"

namespace Tarnvale::Hollowmere {

// All that a tracker does without knowing the type of its record.
class StateTracker : public IDataStream {
public:
    void SaveAll() override { SaveToJson(); }
    void SaveToJson();

    // The record's id, followed by "/" and `item` unless that is empty.
    std::string Key(std::string_view item = "") const;

protected:
    // Writes the record whenever one of these reactive values changes or one of these subjects emits.
    template <class... Sources>
    void SaveToJsonOn(const Sources&... sources) {
        (sources.Subscribe(UntilDestroyed(), [this] { SaveToJson(); }), ...);
    }

    // Single values, each under `Key(name)`. One that is missing, or is no finite amount of 0 or more, is not loaded.
    void LoadReactiveProperty(Reactive<double>& value, std::string_view name) const;
    void SaveReactiveProperty(const Reactive<double>& value, std::string_view name) const;
    void SaveOnEveryChange(const Reactive<double>& value, std::string_view name) const;
    static void SaveDouble(double value, std::string_view key);

    // Whether there is a sound entry, which `blank` then holds.
    bool ReadJsonInto(IDataState& blank) const;
    void JoinDataStreams();

private:
    virtual IDataState& Record() const = 0;
};

}  // namespace Tarnvale::Hollowmere
