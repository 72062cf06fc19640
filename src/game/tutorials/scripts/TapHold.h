#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

// Lets taps pass through what a step lifts to be seen but does not teach, until it is released, so that the taught
// control is the one thing that can be tapped.
class TapHold {
public:
    void Hold(Object& object) {
        held.emplace_back(object, object.takesTaps);
        object.takesTaps = false;
    }

    void Release() {
        for (auto& [object, tookTaps] : held) {
            if (object) object->takesTaps = tookTaps;
        }
        held.clear();
    }

private:
    std::vector<std::pair<Ref<Object>, bool>> held;
};

}  // namespace Tarnvale::Hollowmere
