#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/Control.h"

namespace Tarnvale {

class Text;

// A box that the player types into. A tap gives it focus, and a press anywhere else, hiding it or clipping it out of
// sight takes focus away. Only while a field has focus does the host send typed text. The back key is left alone.
class TextField : public Control {
public:
    // Shows what was typed, followed by the caret while the field has focus. Its style should not read tags.
    Link<Text> text;
    // Optional: shown while nothing is typed and the field has no focus.
    Ref<Object> placeholder;
    // In characters; 0 has no limit.
    int characterLimit = 0;
    // Shows a star for each character, as a password field does.
    bool hidesText = false;

    const std::string& GetText() const { return value; }
    // Cut to the limit. Announces a change.
    void SetText(std::string_view newText);

    // After each change, by typing or by `SetText`.
    Stream<std::string> OnValueChanged() const { return changed; }

    const Reactive<bool>& HasFocus() const { return focused; }
    void Focus();
    void Blur();

    // The field that has focus, if any.
    static TextField* Focused();

private:
    void OnCreated() override;
    void OnDisabled() override { Blur(); }
    void OnUpdate() override;
    void HandleClick() override { Focus(); }

    void Take(std::string_view typed);
    void Erase();
    bool IsInSight() const;
    void Show();

    std::string value;
    Subject<std::string> changed;
    Reactive<bool> focused;
    Scope focus;
    float blink = 0;
};

}  // namespace Tarnvale
