#pragma once

#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// A plain box of text, without a speaker.
class DialogueBox : public Component {
public:
    Link<Text> dialogue;

    void Show(std::string_view text) {
        SetActive(true);
        dialogue->SetText(text);
    }

    void Hide() { SetActive(false); }
};

}  // namespace Tarnvale::Hollowmere::UI
