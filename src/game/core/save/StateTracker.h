#pragma once

#include <functional>
#include <optional>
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

    // Answers what is wrong with a text, or takes it in.
    using EntryReader = std::function<std::optional<std::string>(std::string_view text)>;

    // Reads the entry under `key`. A damaged one is reported, and the backup's text for it is read in its place.
    // Answers whether a text was taken in.
    static bool ReadEntry(std::string_view key, const EntryReader& read);

    // Single values, each under `Key(name)`. One that is missing, or is no finite amount of 0 or more, is not loaded.
    void LoadReactiveProperty(Reactive<double>& value, std::string_view name) const;
    void SaveReactiveProperty(const Reactive<double>& value, std::string_view name) const;
    void SaveOnEveryChange(const Reactive<double>& value, std::string_view name) const;
    static void SaveDouble(double value, std::string_view key);

    // What is wrong with the text as a record, read over `blank`.
    static std::optional<std::string> ReadSound(std::string_view text, IDataState& blank);
    void JoinDataStreams();

private:
    virtual IDataState& Record() const = 0;
};

}  // namespace Tarnvale::Hollowmere
