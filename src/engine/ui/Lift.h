#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Tarnvale {

// Lifts its object's subtree onto a sorting layer for as long as it is enabled, and then gives the object back the
// layer that it had. Lifts on one object nest: the newest decides, and taking away any of them, in any order, leaves
// the object where the others would have it.
class Lift : public Component {
public:
    explicit Lift(int layer) : layer(layer) {}

    void SetLayer(int layer);
    int Layer() const { return layer; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The applied lift of the same object that came just after this one, if any.
    Lift* Above() const;

    int layer;
    std::optional<int> below;  // what the object had when this lift came
    long long order = 0;       // when it was applied; 0 while it is not
};

}  // namespace Tarnvale
