/*
 * Bobs the caret between its resting height and -10, half a second each way.
 */
#include "game/story/dialogue/DialogueView.h"

#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void DialogueView::OnStarted() {
    MoveYTo(*carret, -10, 0.5f).Eased(Ease::Linear).Loops(Endless, Loop::Yoyo).Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
