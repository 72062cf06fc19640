/*
 * Moves both texture offsets of the image together at a steady speed, in an endless loop.
 */
#include "game/ui/effects/TextureScroller.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr float SecondsPerTile = 5;

}  // namespace

void TextureScroller::OnStarted() {
    Vec2& offset = GetObject().Get<Image>().textureOffset;
    offset = {};
    // Each axis covers one whole tile, so a tiled image looks the same when the loop starts over
    // from zero.
    Sequence()
        .Append(TweenTo(offset.x, 1, SecondsPerTile).Eased(Ease::Linear))
        .Join(TweenTo(offset.y, -1, SecondsPerTile).Eased(Ease::Linear))
        .Loops(Endless)
        .Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
