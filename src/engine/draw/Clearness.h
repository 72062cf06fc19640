#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace Tarnvale {

// Where the textures that a renderer draws from are wholly clear, so that what a quad shows there is known to leave
// the picture as it was.
class Clearness {
public:
    // Whether every pixel that drawing `texture` may read for the points of `area`, in its own pixels, is clear, where
    // one of the target's pixels covers at most `density` of its own pixels: the neighbours that filtering and the
    // smaller copies take in included. False where that is not known, as for a texture not kept, or kept with fewer
    // than `pieces` of its pieces taken in.
    virtual bool IsClear(std::uint64_t texture, int pieces, float density, const Rect& area) const = 0;

protected:
    ~Clearness() = default;
};

}  // namespace Tarnvale
