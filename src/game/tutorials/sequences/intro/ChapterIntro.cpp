/*
 * Asks the sequence system for the next sequence at each click of `nextButton` while enabled.
 */
#include "game/tutorials/sequences/intro/ChapterIntro.h"

#include "game/tutorials/sequences/SequenceSystem.h"

namespace Tarnvale::Hollowmere::UI {

void ChapterIntro::OnEnabled() {
    nextButton->OnClick().Subscribe(UntilDisabled(), [] { SequenceSystem::Instance().NextSequence(); });
}

}  // namespace Tarnvale::Hollowmere::UI
