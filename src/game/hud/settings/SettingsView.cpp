/*
 * Swaps a knob's sprite and slides it to the side of its new state: with an offset of 40, to 40
 * for on and -40 for off.
 */
#include "game/hud/settings/SettingsView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void SettingsView::SlideKnob(Button& knob, bool isOn) {
    Object& object = knob.GetObject();
    object.FindBelow<Image>()->SetSprite(isOn ? activeButton : inactiveButton);

    // The object's path is the tween's id. A quick second press kills the slide under way, so that
    // two slides never pull at one knob.
    const std::string slide = object.Path();
    Tweens::Kill(slide);
    MoveXTo(object, isOn ? moveOffset : -moveOffset, moveDuration)
        .Eased(Ease::Linear)
        .Id(slide)
        .Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
