#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"
#include "engine/draw/ClearRuns.h"
#include "engine/draw/Raster.h"

namespace Tarnvale {

// A texture's pixels as the renderer keeps them to draw from, at full size or reduced, with smaller copies where it
// is drawn small.
class KeptTexture {
public:
    // The kept pixels to so many of the texture's, along each side.
    struct Reduction {
        int kept = 1;
        int of = 1;

        constexpr bool operator==(const Reduction&) const = default;
        constexpr float Scale() const { return static_cast<float>(kept) / static_cast<float>(of); }
    };
    static constexpr Reduction Whole{1, 1}, TwoThirds{2, 3}, Halved{1, 2};

    // Only a texture that may be drawn reduced can be kept reduced. Each of its pixels is then the mean of the
    // texture's that it covers, which look the same where the full ones would be drawn as small.
    KeptTexture(const Texture& texture, Reduction reduction, Raster::Order order = Raster::Order::RedFirst);

    // Takes in the pieces that `texture` has gained.
    void CatchUp(const Texture& texture);

    // Asks for the rows of the copy that a quad is drawn from, where one of the target's pixels covers `density` of the
    // kept pixels and the quad spans `top` to `bottom` of the texture's own pixels, with the rows beside them that
    // filtering reads. A texture that may be drawn reduced gets its reduced copies only once a quad is drawn at more
    // than twice the density of the target's pixels: until then those filter alike. Of the copies only the rows asked
    // for are kept, since most of a page is seldom drawn small.
    void Want(float density, float top, float bottom);
    // Makes the rows asked for that are not made yet. Rows once asked for stay.
    void MakeWanted();

    Reduction Reduced() const { return reduction; }
    int TakenPieces() const { return takenPieces; }

    // Whether every kept pixel that drawing may read for the points of `area`, in the texture's own pixels, is clear,
    // where one of the target's pixels covers `density` of the texture's own pixels, in whichever copy that picks.
    bool IsClear(float density, const Rect& area) const;

    // The texture's own pixels from side to side of the kept ones. Reducing a side that does not divide adds part of a
    // pixel, its edge repeated, so that each kept pixel still covers as many of the texture's.
    Vec2 Span() const;
    std::int64_t Bytes() const;

    // The kept pixels first, then each copy at half the size of the one before. Of a copy, only the rows asked for
    // may be read.
    const std::vector<Bitmap>& Levels() const { return levels; }
    // Where each copy is clear, kept as its pixels are made.
    const ClearRuns& ClearRunsOf(std::size_t level) const { return clearRuns[level]; }

    // The copy to draw from where one of the target's pixels covers `density` of the kept pixels, along the side where
    // it covers most, once the copies are made. Down to half size the full pixels filter well and are the sharpest;
    // below, the copies take over.
    int LevelFor(float density) const;

private:
    Bitmap Reduce(Bitmap painted) const;
    int ReducedCopies() const;

    Reduction reduction;
    Raster::Order order;
    std::vector<Bitmap> levels;
    std::vector<ClearRuns> clearRuns;
    int takenPieces = 0;
    // Of each copy, from the largest, whether a row is asked for, and whether it is made.
    std::vector<std::vector<bool>> wanted, made;
    bool isWantingMore = false;
    // Whether the rows not wanted have been given back.
    bool isLettingGo = false;
};

}  // namespace Tarnvale
