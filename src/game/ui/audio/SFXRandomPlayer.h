#pragma once

#include <vector>

#include "game/ui/audio/SFXSource.h"

namespace Tarnvale::Hollowmere {

// Plays one entry, drawn from a list, as its object comes and goes.
class SFXRandomPlayer : public SFXSource {
public:
    std::vector<std::string> onEnable;
    std::vector<std::string> onDisable;
    std::vector<std::string> onStart;
    std::vector<std::string> onDestroy;

private:
    void OnEnabled() override { PlayOneOf(onEnable); }
    void OnDisabled() override { PlayOneOf(onDisable); }
    void OnStarted() override { PlayOneOf(onStart); }
    void OnDestroyed() override { PlayOneOf(onDestroy); }

    void PlayOneOf(const std::vector<std::string>& sfxNames);
};

}  // namespace Tarnvale::Hollowmere
