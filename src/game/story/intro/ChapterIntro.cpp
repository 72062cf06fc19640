/*
 * Asks for the next sequence on a tap, for as long as the page is enabled.
 */
#include "game/story/intro/ChapterIntro.h"

#include "game/story/SequenceSystem.h"

namespace Tarnvale::Hollowmere::UI {

void ChapterIntro::OnEnabled() {
    nextButton->OnClick().Subscribe(UntilDisabled(), [] { SequenceSystem::Instance().NextSequence(); });
}

}  // namespace Tarnvale::Hollowmere::UI
