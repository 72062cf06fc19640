/*
 * Starts the page's animation together with a wait that ends in the next sequence. A tap on the
 * button slides the text and button apart and starts both again.
 */
#include "game/story/intro/IntroText.h"

#include "engine/scene/Timers.h"
#include "game/story/SequenceSystem.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void IntroText::PlayComicText() {
    constexpr double PageSeconds = 3;
    anim->SetEnabled(true);
    After(waitingToFinish.Begin(UntilDisabled()), PageSeconds, [] { SequenceSystem::Instance().NextSequence(); });
}

void IntroText::ShowNextButton() {
    btnNext->SetActive(true);
    btnNext->OnClick().Subscribe(waitingForClick.Begin(UntilDisabled()), [this] { NextSequence(); });
}

// Only 1 to 3 name a sound, so 2 plays "intro2"; other numbers pass an empty name.
void IntroText::PlaySfx(int i) {
    AudioManager::Instance().Play(i >= 1 && i <= 3 ? fmt::format("intro{}", i) : "");
}

void IntroText::NextSequence() {
    constexpr float OutOfSight = 1500;
    // Ended before the slide, so that a second tap on the moving button cannot start another one.
    waitingForClick.End();
    MoveYTo(textKing->GetObject(), -OutOfSight, moveDuration).Start(UntilDisabled());
    MoveYTo(btnNext->GetObject(), OutOfSight, moveDuration)
        .OnComplete([this] { PlayComicText(); })
        .Start(UntilDisabled());
}

}  // namespace Tarnvale::Hollowmere::UI
