#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// The base of components that play a sound, at once or after a delay.
class SFXSource : public Component {
public:
    bool useDelay = false;
    float delay = 0;

    // A delayed sound plays only if the component keeps running until then. The empty name plays nothing.
    void PlaySFX(const std::string& sfxName);
};

}  // namespace Tarnvale::Hollowmere
