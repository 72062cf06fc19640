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

    // Takes in the pieces that `texture` has gained. One painted in bands is painted only in those asked for.
    void CatchUp(const Texture& texture);

    // Asks for the rows of the copy that a quad is drawn from, where one of the target's pixels covers `density` of the
    // kept pixels and the quad spans `top` to `bottom` of the texture's own pixels, with the rows beside them that
    // filtering reads. A texture that may be drawn reduced gets its reduced copies only once a quad is drawn at more
    // than twice the density of the target's pixels: until then those filter alike. Of the copies only the rows asked
    // for are kept, since most of a page is seldom drawn small. Of a texture painted in bands, only the bands that
    // quads are drawn from are painted, since most of a page is seldom drawn at all.
    void Want(float density, float top, float bottom);
    // Paints the bands and makes the rows of the copies asked for that are not yet. Rows of the copies once asked for
    // stay.
    void MakeWanted(const Texture& texture);

    // The caller's count of the list that asks for what it draws from now on.
    void BeginList(std::int64_t list) { lists = list; }
    // Lets go of the bands that no list has drawn from since so many before `list`. One is painted again when asked
    // for, which takes a millisecond or two.
    void LetGoOfLapsedBands(std::int64_t list);
    static constexpr std::int64_t BandLapseLists = 100;

    Reduction Reduced() const { return reduction; }
    // Whether it has taken in so many of the texture's pieces. One painted in bands takes in what it paints band by
    // band, and knows of only those what they hold.
    bool HasTaken(int pieces) const { return bandRows > 0 || takenPieces >= pieces; }

    // Whether every kept pixel that drawing may read for the points of `area`, in the texture's own pixels, is clear,
    // where one of the target's pixels covers `density` of the texture's own pixels, in whichever copy that picks. A
    // band not painted yet counts as holding something.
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
    void Place(Texture::Piece piece);
    Bitmap Reduce(Bitmap painted) const;
    int ReducedCopies() const;
    void WantBands(float top, float bottom);
    int KeptRowsOfBand(std::size_t band) const;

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
    // Of the texture's own rows, where it is painted in bands; and of each band, the last list that asked for it, and
    // whether it is painted.
    int bandRows = 0;
    std::int64_t lists = 1;
    std::vector<std::int64_t> bandsAsked;
    std::vector<bool> bandsPainted;
};

}  // namespace Tarnvale
