/*
 * Shrinks the book from double size, then scales, moves and turns it away.
 */
#include "game/story/intro/ChapterBookHide.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void ChapterBookHide::OnEnabled() {
    const Vec2 ownScale = std::exchange(book->scale, {2, 2});
    // The joined tweens start with the second scaling; the turn back begins at 0.25 seconds, when
    // the tilt to -20 ends.
    Sequence()
        .Append(ScaleTo(*book, ownScale, 0.5f).Eased(Ease::OutBack))
        .Append(ScaleTo(*book, 0.15f, 0.5f))
        .Join(MoveTo(*book, Destination, 0.5f))
        .Join(RotateTo(*book, -20, 0.25f))
        .Join(RotateTo(*book, 0, 0.25f).Delay(0.25f))
        .Start(UntilDisabled());
}

}  // namespace Tarnvale::Hollowmere::UI
