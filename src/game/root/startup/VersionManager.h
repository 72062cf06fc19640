#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// Reports a save's first start, and brings the tutorial progress of earlier versions in line with today's tutorials, so
// that a returning player is not taught twice.
class VersionManager : public Component {
public:
    // Keeps the screen from sleeping.
    void Construct();

    // At every start of the main scene.
    void Initialize();
};

}  // namespace Tarnvale::Hollowmere
