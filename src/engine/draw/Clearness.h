#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace Tarnvale {

// Where the textures that a renderer draws from are wholly clear, so that what a quad shows there is known to leave
// the picture as it was.
class Clearness {
public:
    // How a quad is drawn from a texture.
    struct Drawing {
        std::uint64_t texture = 0;
        int pieces = 0;     // of the texture's, that must have been taken in
        float density = 0;  // the most of its pixels that one of the target's covers
        Rect sources;       // the bounds of the quad's corners on it, in its own pixels
    };

    // Whether every pixel that `drawing` may read for the points of `area` of the texture, in its own pixels, is clear:
    // the neighbours that filtering and the smaller copies take in included. False where that is not known, as for a
    // texture not kept or kept with fewer pieces, or a quad whose corners lie off it.
    virtual bool IsClear(const Drawing& drawing, const Rect& area) const = 0;

protected:
    ~Clearness() = default;
};

}  // namespace Tarnvale
