/*
 * Builds the panel by passing itself as an OptionList to DebugPanelOptions, which calls back once
 * for each heading, property and button, and each call creates an object from a template under the
 * list. While enabled, it refreshes all rows after a property notice, after a row's own action and
 * on a timer.
 */
#include "game/devtools/options/DebugOptionsMenu.h"

#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "game/devtools/options/DebugOptionRow.h"
#include "game/devtools/options/DebugPanelOptions.h"
#include "game/devtools/options/FieldProbe.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double RefreshSeconds = 0.5;

// Numbers and texts share a template because the row itself decides how to read what is typed.
const char* TemplateOf(const FieldWalk& walk) {
    switch (FieldProbe::Of(walk).sort) {
        case FieldProbe::Sort::Flag: return DebugOptionsMenu::ToggleTemplate;
        case FieldProbe::Sort::Choice: return DebugOptionsMenu::ChoiceTemplate;
        case FieldProbe::Sort::Number:
        case FieldProbe::Sort::Text: return DebugOptionsMenu::NumberTemplate;
        case FieldProbe::Sort::Other: break;
    }
    return DebugOptionsMenu::ValueTemplate;
}

}  // namespace

void DebugOptionsMenu::RegisterInstance() {
    // The rows have to exist before OnEnabled, which subscribes only to those it finds.
    DebugPanelOptions::Current().Members(*this);
}

// What the options change may show in other rows, and much of it changes by itself, such as the gems.
void DebugOptionsMenu::OnEnabled() {
    closeButton->OnClick().Subscribe(UntilDisabled(), [] { Close(); });
    DebugPanelOptions::Current().PropertyChanged().Subscribe(UntilDisabled(), [this] { RefreshRows(); });
    for (const Ref<DebugOptionRow>& row : rows) row->OnActed().Subscribe(UntilDisabled(), [this] { RefreshRows(); });
    Every(
        UntilDisabled(), RefreshSeconds, [this] { RefreshRows(); }, Clock::Real);
    RefreshRows();
}

void DebugOptionsMenu::Group(std::string_view name) {
    group = name;
    Templates::Create(GroupTemplate, *list).FindBelow<Text>(Object::Search::All)->SetText(group);
}

void DebugOptionsMenu::Field(std::string_view name, FieldWalk walk) {
    // The template is chosen first, because the next line moves the walk away.
    const char* kind = TemplateOf(walk);
    AddRow(kind, name).ShowProperty(name, std::move(walk));
}

// Uses the plain value template whatever the field's sort, so a flag or number listed this way
// gets no control for editing.
void DebugOptionsMenu::Value(std::string_view name, FieldWalk walk) {
    AddRow(ValueTemplate, name).ShowProperty(name, std::move(walk));
}

void DebugOptionsMenu::Button(std::string_view name, std::function<void()> press) {
    AddRow(ButtonTemplate, name).ShowButton(name, std::move(press));
}

DebugOptionRow& DebugOptionsMenu::AddRow(const char* templateName, std::string_view name) {
    Object& object = Templates::Create(templateName, *list);
    object.name = name;
    auto& row = object.Get<DebugOptionRow>();
    // Kept so that later refreshes and subscriptions reach the row.
    rows.emplace_back(row);
    return row;
}

void DebugOptionsMenu::RefreshRows() {
    for (const Ref<DebugOptionRow>& row : rows) {
        if (row) row->Refresh();
    }
}

}  // namespace Tarnvale::Hollowmere
