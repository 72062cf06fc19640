#include "game/ui/effects/ButtonTween.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Tarnvale::Hollowmere::UI {

void ButtonTween::OnEnabled() {
    const auto& button = GetObject().Get<Button>();
    button.OnPress().Subscribe(UntilDisabled(), [this] { ScaleTarget(0.75f); });
    button.OnRelease().Subscribe(UntilDisabled(), [this] { ScaleTarget(1); });
}

// On real time, because buttons are also pressed while an advert holds the game still.
void ButtonTween::ScaleTarget(float scale) {
    ScaleTo(*targetRect, scale, 0.25f).Eased(Ease::Linear).InRealTime().Start(scaling.Begin(UntilDisabled()));
}

}  // namespace Tarnvale::Hollowmere::UI
