#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Tarnvale {

// Sweeps a band of light across the `Image` of its object.
class Shine : public Component {
public:
    float duration = 0.8f;

    // A shine that loops starts by itself whenever it is enabled, and rests for `pause` seconds between sweeps.
    bool loops = false;
    float pause = 1.6f;

    void Play() { elapsed = 0; }
    void Stop();

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnUpdate() override;

    std::optional<float> elapsed;
};

}  // namespace Tarnvale
