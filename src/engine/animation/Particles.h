#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/ParticleOptions.h"
#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

namespace Tarnvale {

// A burst or a stream of small pictures, which move along with their object. Nothing is simulated: where a particle is
// follows from its number and its age when it is drawn. Disabling the effect clears it.
class Particles : public Graphic {
public:
    explicit Particles(ParticleOptions options);

    // When set, each particle ends its life in the middle of this object.
    Ref<Object> target;

    // These three take in the effects on active objects below this one.
    // Starts afresh.
    void Play();
    // No more are born; the living finish their lives.
    void Stop();
    bool IsAlive() const;

    // The longest that a particle lives.
    float StartLifetime() const { return options.lifetime.max; }

    void Draw(DrawList& list, const Placement& placement) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { startedAt.reset(); }

    void Begin();
    double Age() const;
    bool HasParticles() const;
    void DrawParticle(DrawList& list, const Placement& placement, std::optional<Vec2> goal, std::int64_t number,
                      double age) const;

    ParticleOptions options;
    std::vector<Sprite> sprites;
    std::optional<double> startedAt;
    double streamLength = 0;
    std::uint64_t seed = 0;
};

}  // namespace Tarnvale
