#pragma once

#include <optional>
#include <string_view>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale {

// Types a text out, character by character, in the `Text` of its object.
class Typewriter : public Component {
public:
    float charactersPerSecond = 45;

    // Once for each `Type` that reaches its end or is skipped; never inside `Type`.
    Subject<> onTypingEnded;

    // Starts from the beginning, also when the text is the same as before.
    void Type(std::string_view text);

    // Shows the whole text at once.
    void Skip();

    bool IsTyping() const { return typed.has_value(); }

private:
    void OnUpdate() override;

    std::optional<float> typed;
};

}  // namespace Tarnvale
