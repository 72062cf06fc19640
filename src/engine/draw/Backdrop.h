#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Raster.h"

namespace Tarnvale {

// The bottom of the draw lists, as long as it stays still, composed once and kept: an area to draw starts from a copy
// of it, and only what lies above is drawn again. On the map that is the land, under everything that moves. Only the
// squares that parts of the picture ask for are kept, while they do: most of it is drawn only when it is drawn whole.
class Backdrop {
public:
    // A batch belongs to it once it has been the same in this many lists in a row.
    static constexpr int SettledLists = 3;
    // It is composed where first asked for, in squares of this many pixels.
    static constexpr int TileSize = 32;

    // Compares `list` with the one before, and answers how many of its first batches the backdrop holds from now on.
    // None where the backdrop would hold a batch that moved.
    std::size_t Follow(const DrawList& list, PixelSize pictureSize);

    // A square is composed when an area other than the whole picture asks for it, and let go once none has asked for
    // it for this many lists. What moves on the idle map asks for its squares again in each list, so this lets go only
    // of those that something passing asked for: a third of the squares kept in a large picture, of which only one or
    // two a list are asked for again.
    static constexpr int LapseLists = 10;

    // The squares under `area` that are to be composed now, which count as composed from now on. Each is to be drawn
    // into `Into(square)` before the area is copied; they share no pixel, so they may be drawn side by side.
    std::vector<Raster::PixelRect> TakeSquaresToCompose(const Raster::PixelRect& area);
    // The pixels of one of those squares, placed as in the picture: only those inside it may be drawn.
    Raster::Target Into(const Raster::PixelRect& square) const;

    // Copies the backdrop into `area` of `target` where it is composed, and answers the rest of `area`, where its
    // batches are to be drawn on black instead.
    std::vector<Raster::PixelRect> CopyInto(const Raster::Target& target, const Raster::PixelRect& area) const;

    // The memory of the squares kept.
    std::int64_t Bytes() const;

private:
    struct Batch {
        std::uint64_t texture = 0;
        std::vector<DrawList::Quad> quads;

        bool operator==(const DrawList::Batch& batch) const;
    };
    struct Square {
        bool isComposed = false;
        std::int64_t lastAsked = 0;
    };
    // A square's pixels fill a page of memory, which is given back to the system when the square is let go.
    struct alignas(TileSize* TileSize * sizeof(Raster::Pixel)) SquarePixels {
        Raster::Pixel at[TileSize * TileSize];
    };

    std::size_t IndexOf(int x, int y) const;
    Raster::Pixel* PixelAt(int x, int y) const;
    void LetGo(std::size_t from, std::size_t to);
    void LetGoOfLapsed();

    std::vector<Batch> previous;
    std::vector<int> sameLists;
    std::size_t depth = 0;
    PixelSize size;
    int columns = 0;
    std::int64_t lists = 0;
    // Row by row.
    std::vector<Square> squares;
    std::unique_ptr<SquarePixels[]> pixels;
    std::int64_t composedCount = 0;
};

}  // namespace Tarnvale
