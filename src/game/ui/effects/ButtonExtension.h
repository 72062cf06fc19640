#pragma once

#include <string>

#include "engine/audio/SoundName.h"
#include "engine/ui/Button.h"

namespace Tarnvale::Hollowmere::UI {

// Plays a sound at each click of a button.
class ButtonExtension : public Component {
public:
    Ref<Button> button;  // that of its own object unless set
    SoundName clickedSfxName = "buttonTap";
    bool useDelay = false;
    float delay = 0;

    void PlaySFX();

private:
    void OnCreated() override;
};

}  // namespace Tarnvale::Hollowmere::UI
