/*
 * Connects one named property to the controls its template holds, without keeping a copy of the
 * value. Reads probe the walk afresh each time, and writes send a one-field JSON record through
 * that same walk. A control's change goes to Write, which emits acted when the shown value differs
 * afterwards, and the menu answers that by refreshing its rows. A button row has no walk and only
 * runs its action.
 */
#include "game/devtools/options/DebugOptionRow.h"

#include <charconv>
#include <cmath>

#include "engine/assets/Json.h"
#include "engine/base/Log.h"
#include "game/devtools/options/FieldProbe.h"

namespace Tarnvale::Hollowmere {
namespace {

// Parsing stops at the first character that does not fit, so "12abc" yields 12 with stop short of
// the end and is refused, while "1e3" gives 1000. The finite check is needed because from_chars
// also accepts "inf" and "nan".
std::optional<double> NumberIn(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

void DebugOptionRow::ShowProperty(std::string_view newName, FieldWalk newWalk) {
    name = newName;
    walk = std::move(newWalk);
    if (nameText) nameText->SetText(name);
    const FieldProbe probe = FieldProbe::Of(walk);
    if (dropdown && probe.choices) {
        std::vector<std::string> names;
        for (const EnumTable::Entry& entry : probe.choices->Entries()) names.emplace_back(entry.name);
        dropdown->SetOptions(std::move(names));
    }
    // The controls are filled before their handlers are bound, so this first fill is not handled
    // as an edit.
    Refresh();
    BindControls();
}

void DebugOptionRow::ShowButton(std::string_view newName, std::function<void()> press) {
    name = newName;
    if (nameText) nameText->SetText(name);
    // The action runs before acted is emitted, so rows refreshed by it already show the effect.
    button->OnClick().Subscribe(UntilDestroyed(), [this, press = std::move(press)] {
        press();
        acted.Emit();
    });
}

void DebugOptionRow::BindControls() {
    // Each writes only a change of its own, not the value that a refresh has shown.
    if (toggle) {
        toggle->isOn.Subscribe(UntilDestroyed(), [this](bool on) {
            if (on != FieldProbe::Of(walk).flag) Write(on);
        });
    }
    if (dropdown) {
        dropdown->Value().Subscribe(UntilDestroyed(), [this](int index) {
            const FieldProbe probe = FieldProbe::Of(walk);
            if (!probe.choices) return;
            // The drop-down reports a position, not the enumeration's number: with entries
            // numbered 1, 10 and 100, index 1 writes 10.
            const int chosen = probe.choices->Entries().at(static_cast<std::size_t>(index)).number;
            if (chosen != probe.choice) Write(chosen);
        });
    }
    if (field) {
        field->OnValueChanged().Subscribe(UntilDestroyed(), [this](const std::string& text) { TakeTyped(text); });
        field->HasFocus().Subscribe(UntilDestroyed(), [this](bool hasFocus) {
            // Text that was refused while typing gives way here to the value really held.
            if (!hasFocus) Refresh();
        });
    }
}

void DebugOptionRow::Refresh() {
    if (!walk) return;
    const FieldProbe probe = FieldProbe::Of(walk);
    if (toggle) toggle->isOn.Set(probe.flag);
    if (dropdown && probe.choices) {
        const auto& entries = probe.choices->Entries();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (entries[index].number == probe.choice) dropdown->SetValue(static_cast<int>(index));
        }
    }
    if (field && !field->HasFocus().Value()) field->SetText(probe.Shown());
    if (valueText) valueText->SetText(probe.Shown());
}

void DebugOptionRow::TakeTyped(const std::string& text) {
    const FieldProbe probe = FieldProbe::Of(walk);
    if (probe.sort == FieldProbe::Sort::Text) return Write(text);
    const std::optional<double> number = NumberIn(text);
    // Compared as numbers, so changing "5" to "5.0" writes nothing.
    if (number && *number != probe.number) Write(*number);
}

void DebugOptionRow::Write(const Json& value) {
    const FieldProbe before = FieldProbe::Of(walk);
    // The key must equal the name inside the walk, or the field would not be matched.
    const std::string text = Json(Json::Object{{name, value}}).ToString();
    if (const auto problem = ReadFields(text, walk))
        return Log::Warning("{} cannot be {}: {}", name, value.ToString(), *problem);
    if (FieldProbe::Of(walk).Shown() != before.Shown()) acted.Emit();
}

}  // namespace Tarnvale::Hollowmere
