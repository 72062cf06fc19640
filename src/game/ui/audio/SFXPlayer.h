#pragma once

#include "engine/audio/SoundName.h"
#include "game/ui/audio/SFXSource.h"

namespace Tarnvale::Hollowmere {

// Plays the named entries as its object comes and goes.
class SFXPlayer : public SFXSource {
public:
    SoundName onEnable;
    SoundName onDisable;
    SoundName onStart;
    SoundName onDestroy;

private:
    void OnEnabled() override { PlaySFX(onEnable); }
    void OnDisabled() override { PlaySFX(onDisable); }
    void OnStarted() override { PlaySFX(onStart); }
    void OnDestroyed() override { PlaySFX(onDestroy); }
};

}  // namespace Tarnvale::Hollowmere
