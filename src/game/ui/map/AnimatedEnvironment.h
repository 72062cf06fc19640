#pragma once

#include "engine/scene/Object.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// Shows the map's moving scenery while its flag is set.
class AnimatedEnvironment : public Component {
public:
    Link<BoolVariable> unlockAnimatedEnvironment;
    std::vector<Ref<Object>> environmentObjects;

private:
    void OnEnabled() override {
        unlockAnimatedEnvironment->AddListener(UntilDisabled(), [this](bool unlocked) {
            for (const Ref<Object>& object : environmentObjects) object->SetActive(unlocked);
        });
    }
};

}  // namespace Tarnvale::Hollowmere::UI
