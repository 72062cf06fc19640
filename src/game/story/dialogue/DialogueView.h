#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

namespace Tarnvale::Hollowmere::UI {

// A speaker's portrait, name and line. The sequence player fills it.
class DialogueView : public Component {
public:
    Link<Image> dialogueSprite;
    Link<Text> dialogueTitle;
    Link<Text> dialogueText;
    Link<Typewriter> textAnimator;
    Link<Button> dialogueButton;
    Link<Object> carret;  // rests at its parent's middle

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
