#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"

namespace Tarnvale::Hollowmere::UI {

// The controls of the settings popup. The button of a switch is its sliding knob.
class SettingsView : public Component {
public:
    Link<Button> musicButton;
    Link<Image> musicIcon;
    Sprite musicIconOn, musicIconOff;

    Link<Button> sfxButton;
    Link<Image> sfxIcon;
    Sprite sfxIconOn, sfxIconOff;

    Link<Button> powerSavingButton;
    Link<Image> powerSavingIcon;
    Sprite powerSavingIconOn, powerSavingIconOff;

    float moveOffset = 0;  // to either side of the middle
    float moveDuration = 0.2f;
    Sprite activeButton, inactiveButton;

    Link<Button> connectButton;
    Link<Image> connectIcon;
    Sprite googlePlayIcon;
    Link<LocalizedText> connectLocalize;

    Link<Button> contactButton;
    Link<Button> moreGamesButton;
    Link<Button> rateUsButton;
    Link<Button> creditsButton;
    Link<Button> closeButton;

    void SlideKnob(Button& knob, bool isOn);
};

}  // namespace Tarnvale::Hollowmere::UI
