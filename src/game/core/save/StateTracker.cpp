/*
 * Moves records and single numbers between memory and the text entries of `Persistence`. Writes
 * turn a value into text and store it under a key built from the record's id. Loading of numbers
 * goes through `ReadEntry`, which hands the text to a reader and falls back on the backup when the
 * reader finds it damaged.
 */
#include "game/core/save/StateTracker.h"

#include "game/core/save/Persistence.h"
#include "game/core/save/SavedNumber.h"
#include "game/root/AppState.h"

namespace Tarnvale::Hollowmere {

void StateTracker::SaveToJson() {
    Persistence::Save(WriteRecord(Record()), Record().ID);
}

std::string StateTracker::Key(std::string_view item) const {
    return item.empty() ? Record().ID : fmt::format("{}/{}", Record().ID, item);
}

// A missing or empty entry is no damage: it answers false without a report or a look at the
// backup. False after a report means that the backup did not help either.
bool StateTracker::ReadEntry(std::string_view key, const EntryReader& read) {
    const std::string text = Persistence::Load(key);
    if (text.empty()) return false;
    const std::optional<std::string> problem = read(text);
    if (!problem) return true;

    Persistence::ReportDamage(key, *problem);
    const std::string backup = Persistence::LoadBackup(key);
    // A backup equal to the damaged text would fail in the same way, so it is not read again.
    if (backup.empty() || backup == text || read(backup)) return false;
    Log::Warning("The saved entry {} is taken from the backup", key);
    return true;
}

void StateTracker::LoadReactiveProperty(Reactive<double>& value, std::string_view name) const {
    ReadEntry(Key(name), [&value](std::string_view text) -> std::optional<std::string> {
        const std::optional<double> number = SavedNumber::Read(text);
        // "-5" is a number but is refused, and "0" is taken. The check comes before `Set`, so a
        // refused text leaves the value as it was.
        if (!number || *number < 0) return "expected a finite number of 0 or more";
        value.Set(*number);
        return std::nullopt;
    });
}

void StateTracker::SaveReactiveProperty(const Reactive<double>& value, std::string_view name) const {
    SaveDouble(value.Value(), Key(name));
}

// The key is composed once, since values such as the coins change all the time.
void StateTracker::SaveOnEveryChange(const Reactive<double>& value, std::string_view name) const {
    value.Subscribe(UntilDestroyed(), [key = Key(name)](double number) { SaveDouble(number, key); });
}

void StateTracker::SaveDouble(double value, std::string_view key) {
    Persistence::Save(SavedNumber::Write(value), key);
}

std::optional<std::string> StateTracker::ReadSound(std::string_view text, IDataState& blank) {
    std::optional<std::string> problem = ReadRecord(text, blank);
    // The check follows the reading, so `blank` may already hold the values that are out of range.
    if (!problem && !blank.IsSound()) problem = "a value is out of range";
    return problem;
}

void StateTracker::JoinDataStreams() {
    if (AppState* appState = AppState::Find()) appState->AddDataStream(*this);
}

}  // namespace Tarnvale::Hollowmere
