#pragma once

#include "engine/ui/Button.h"
#include "game/devtools/options/OptionList.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere {

class DebugOptionRow;

// The developer's panel: the members of `DebugPanelOptions`, a row for each under its group's heading.
class DebugOptionsMenu : public UI::Menu<DebugOptionsMenu>, private OptionList {
public:
    // The rows' templates, by the kind of member.
    static constexpr char GroupTemplate[] = "DebugOptionGroup";
    static constexpr char ToggleTemplate[] = "DebugOptionToggle";
    static constexpr char ChoiceTemplate[] = "DebugOptionChoice";
    static constexpr char NumberTemplate[] = "DebugOptionNumber";
    static constexpr char ValueTemplate[] = "DebugOptionValue";
    static constexpr char ButtonTemplate[] = "DebugOptionButton";

    // Where the rows go, in order.
    Link<Object> list;
    Link<Tarnvale::Button> closeButton;

private:
    void RegisterInstance() override;
    void OnEnabled() override;

    void Group(std::string_view name) override;
    void Field(std::string_view name, FieldWalk walk) override;
    void Value(std::string_view name, FieldWalk walk) override;
    void Button(std::string_view name, std::function<void()> press) override;

    DebugOptionRow& AddRow(const char* templateName, std::string_view name);
    void RefreshRows();

    std::vector<Ref<DebugOptionRow>> rows;
    std::string group;
};

}  // namespace Tarnvale::Hollowmere
