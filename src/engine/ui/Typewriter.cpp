/*
 * Turns elapsed time into the label's count of visible characters, with `Skip` as the single way
 * to finish.
 */
#include "engine/ui/Typewriter.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace Tarnvale {

void Typewriter::Type(std::string_view text) {
    Text& label = GetObject().Get<Text>();
    label.SetText(text);
    label.visibleCharacters = 0;
    typed = 0;
}

void Typewriter::Skip() {
    if (!typed) return;
    // Cleared before the event, so a handler can call `Type` without losing the new run.
    typed.reset();
    GetObject().Get<Text>().visibleCharacters = Text::AllCharacters;
    onTypingEnded.Emit();
}

void Typewriter::OnUpdate() {
    if (!typed) return;
    *typed += charactersPerSecond * Frame::Delta();
    Text& label = GetObject().Get<Text>();
    label.visibleCharacters = Saturate(*typed);
    // An empty text also ends here, on the first update.
    if (label.visibleCharacters >= label.CharacterCount()) Skip();
}

}  // namespace Tarnvale
