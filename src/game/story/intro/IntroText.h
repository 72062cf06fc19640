#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// A page of the opening story that plays its animation, and advances the sequence three seconds later.
class IntroText : public Component {
public:
    Link<Text> textKing;
    Link<Button> btnNext;
    Link<Animator> anim;
    float moveDuration = 2;

    // These are for the page's animation to call.
    void PlayComicText();
    void ShowNextButton();
    void PlaySfx(int i);

    // Sends the text and the button away, and then plays the page again.
    void NextSequence();

private:
    void OnStarted() override { PlayComicText(); }

    Scope waitingToFinish;
    Scope waitingForClick;
};

}  // namespace Tarnvale::Hollowmere::UI
