/*
 * Keeps the typed value apart from the `Text` that displays it, and `Show` derives the display
 * from the value, the focus and the blink. One shared slot names the focused field, and taking
 * focus first blurs its holder. While focused, each update applies the frame's input events to the
 * value, refreshes the display and announces a change.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace Tarnvale {
namespace {

constexpr std::string_view Caret = "|";
constexpr char Star = '*';
constexpr float BlinkSeconds = 0.5f;

struct FocusHolder {
    Ref<TextField> field;
};

// Whole characters, so that a limit never cuts one in half.
std::string CutTo(std::string_view text, int limit) {
    std::string kept;
    // A limit of 0 or less keeps the whole text.
    for (int count = 0; !text.empty() && (limit <= 0 || count < limit); ++count)
        Utf8::Append(kept, Utf8::TakeFirst(text));
    return kept;
}

int CountOf(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        Utf8::TakeFirst(text);
        ++count;
    }
    return count;
}

}  // namespace

TextField* TextField::Focused() {
    return Slot<FocusHolder>().field.Get();
}

void TextField::OnCreated() {
    Show();
}

void TextField::SetText(std::string_view newText) {
    value = CutTo(newText, characterLimit);
    Show();
    changed.Emit(value);
}

void TextField::Focus() {
    if (focused.Value() || !IsRunning()) return;
    // Must run before the slot is overwritten, or the other field could no longer be found and
    // would go on counting itself as focused.
    if (TextField* other = Focused()) other->Blur();
    Slot<FocusHolder>().field = *this;
    Host::Current().SetTextInput(true);
    focused.Set(true);
    blink = 0;

    // The subscription lasts until `Blur` ends the scope or the field is disabled; a press inside
    // the box keeps the focus.
    Pointer::Current().OnDown().Subscribe(focus.Begin(UntilDisabled()), [this](Vec2 point) {
        if (!GetObject().CanvasRect().Contains(point)) Blur();
    });
    Show();
}

void TextField::Blur() {
    if (!focused.Value()) return;
    focus.End();
    // Only the field in the slot may clear it and switch off text input.
    if (Focused() == this) {
        Slot<FocusHolder>().field = nullptr;
        Host::Current().SetTextInput(false);
    }
    focused.Set(false);
    Show();
}

void TextField::OnUpdate() {
    if (!focused.Value()) return;
    const auto input = Engine::Current().Input();
    const bool typed = std::any_of(input.begin(), input.end(), [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::Text || event.kind == InputEvent::Kind::Erase;
    });
    // Sight is checked only when something was typed, and that frame's typing is then dropped.
    if (typed && !IsInSight()) return Blur();

    // Comparing with the value before the loop gives one announcement for several events, and none
    // when typing and erasing cancel out.
    const std::string before = value;
    for (const InputEvent& event : input) {
        if (event.kind == InputEvent::Kind::Text) Take(event.text);
        if (event.kind == InputEvent::Kind::Erase) Erase();
    }
    // Typing restarts the blink, so the caret is visible right after each key.
    blink = typed ? 0 : blink + Frame::Delta(Clock::Real);
    Show();
    if (value != before) changed.Emit(value);
}

void TextField::Take(std::string_view typed) {
    // A limit of 10 with 7 characters leaves room for 3; -1 stands for no limit.
    const int room = characterLimit > 0 ? characterLimit - CountOf(value) : -1;
    // A full field has to stop here, because `CutTo` would read 0 as no limit.
    if (room == 0) return;
    value += CutTo(typed, room);
}

void TextField::Erase() {
    std::string_view rest = value;
    std::size_t kept = 0;
    // Characters differ in byte length, so this walks from the front and remembers where the last
    // one starts. For "aé", three bytes long, `kept` ends at 1 and "a" remains; an empty value
    // stays empty.
    while (!rest.empty()) {
        kept = value.size() - rest.size();
        Utf8::TakeFirst(rest);
    }
    value.resize(kept);
}

// A field that is masked or scrolled out of sight does not go on taking what is typed.
bool TextField::IsInSight() const {
    const auto items = Canvas::Items();
    return std::any_of(items.begin(), items.end(), [this](const Canvas::Item& item) {
        return item.object == &GetObject() && !item.VisibleRect().IsEmpty();
    });
}

// The caret stays in the text while it blinks, so that nothing moves.
void TextField::Show() {
    if (!text) return;
    const bool hasFocus = focused.Value();
    const std::string shown = hidesText ? std::string(static_cast<std::size_t>(CountOf(value)), Star) : value;
    text->SetText(hasFocus ? shown + std::string(Caret) : shown);
    // Shown for the first half second and hidden for the next: 0.7 / 0.5 truncates to 1, which is
    // odd.
    const bool caretShown = static_cast<int>(blink / BlinkSeconds) % 2 == 0;
    // The caret is the last character, so drawing only as many as the value has hides it alone: 3
    // of 4 for "abc".
    text->visibleCharacters = hasFocus && !caretShown ? CountOf(value) : Text::AllCharacters;
    if (placeholder) placeholder->SetActive(value.empty() && !hasFocus);
}

}  // namespace Tarnvale
