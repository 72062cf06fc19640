#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// A mark that springs up when a district is upgraded, hangs for a moment and darts off.
class DistrictUpgradeText : public Component {
public:
    // It rises by `addY`. The whole flight takes one and a half times `duration`.
    void Animate(float posX, float posY, float addY, float duration);
};

// Keeps the marks that are not in the air, and makes more as needed.
class DistrictUpgradeTextPool {
public:
    std::string textTemplate;
    Ref<Object> parent;

    void Preload() { Return(Create()); }
    DistrictUpgradeText& Rent();
    void Return(DistrictUpgradeText& text);

private:
    DistrictUpgradeText& Create() const;

    std::vector<Ref<DistrictUpgradeText>> spare;
};

}  // namespace Tarnvale::Hollowmere::UI
