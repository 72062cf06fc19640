/*
 * Slides the image's horizontal texture offset at a steady speed, again and again, until the
 * component is destroyed.
 */
#include "game/ui/effects/TextureScroll.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {

void TextureScroll::OnCreated() {
    float& offset = GetObject().Get<Image>().textureOffset.x;
    offset = offsetX;
    // The default run from 1 to -1 is two whole tiles, so its jump back does not show.
    TweenTo(offset, -1, duration).Eased(Ease::Linear).Loops(Endless).Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
