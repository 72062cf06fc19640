#pragma once

#include <functional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace Tarnvale::Hollowmere {

// One member of the options in the developer's panel. A property's row reads and writes it through its field, with
// whichever control its template holds: a toggle, a drop-down, a text field or a plain value.
class DebugOptionRow : public Component {
public:
    Ref<Text> nameText;
    Ref<Toggle> toggle;
    Ref<Dropdown> dropdown;
    Ref<TextField> field;
    Ref<Text> valueText;
    Ref<Button> button;

    void ShowProperty(std::string_view name, FieldWalk walk);
    void ShowButton(std::string_view name, std::function<void()> press);

    // Shows the property's value as it is now; a field that is being typed into is left alone.
    void Refresh();

    // After each change that the row made.
    const Subject<>& OnActed() const { return acted; }

private:
    void BindControls();
    // Takes a number only when the whole text is one; anything else leaves the property as it was.
    void TakeTyped(const std::string& text);
    void Write(const Json& value);

    std::string name;
    FieldWalk walk;
    Subject<> acted;
};

}  // namespace Tarnvale::Hollowmere
