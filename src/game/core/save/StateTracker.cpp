#include "game/core/save/StateTracker.h"

#include "game/core/root/AppState.h"
#include "game/core/save/Persistence.h"
#include "game/core/save/SavedNumber.h"

namespace Tarnvale::Hollowmere {

void StateTracker::SaveToJson() {
    Persistence::Save(WriteRecord(Record()), Record().ID);
}

std::string StateTracker::Key(std::string_view item) const {
    return item.empty() ? Record().ID : fmt::format("{}/{}", Record().ID, item);
}

void StateTracker::LoadReactiveProperty(Reactive<double>& value, std::string_view name) const {
    const std::string key = Key(name);
    const std::string text = Persistence::Load(key);
    if (text.empty()) return;

    const std::optional<double> number = SavedNumber::Read(text);
    if (!number || *number < 0) return Persistence::ReportDamage(key, "expected a finite number of 0 or more");
    value.Set(*number);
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

bool StateTracker::ReadJsonInto(IDataState& blank) const {
    blank.ID = Key();
    const std::string text = Persistence::Load(blank.ID);
    if (text.empty()) return false;

    std::optional<std::string> problem = ReadRecord(text, blank);
    if (!problem && !blank.IsSound()) problem = "a value is out of range";
    if (problem) Persistence::ReportDamage(blank.ID, *problem);
    return !problem;
}

void StateTracker::JoinDataStreams() {
    if (AppState* appState = AppState::Find()) appState->AddDataStream(*this);
}

}  // namespace Tarnvale::Hollowmere
