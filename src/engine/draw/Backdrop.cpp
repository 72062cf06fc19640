#include "engine/draw/Backdrop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/base/Memory.h"

namespace Tarnvale {
namespace {

constexpr int PixelBytes = sizeof(Raster::Pixel);

bool SameQuad(const DrawList::Quad& a, const DrawList::Quad& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

bool Backdrop::Batch::operator==(const DrawList::Batch& batch) const {
    return texture == (batch.texture ? batch.texture->Id() : 0) &&
           std::equal(quads.begin(), quads.end(), batch.quads.begin(), batch.quads.end(), SameQuad);
}

std::size_t Backdrop::Follow(const DrawList& list, PixelSize pictureSize) {
    const auto batches = list.Batches();
    sameLists.resize(batches.size());
    previous.resize(batches.size());
    std::size_t settled = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (previous[i] == batches[i]) {
            ++sameLists[i];
        } else {
            sameLists[i] = 1;
            previous[i] = {batches[i].texture ? batches[i].texture->Id() : 0, batches[i].quads};
        }
        if (settled == i && sameLists[i] >= SettledLists) ++settled;
    }

    ++lists;
    if (size != pictureSize) {
        size = pictureSize;
        columns = (size.width + TileSize - 1) / TileSize;
        squares.clear();
        squares.resize(static_cast<std::size_t>(columns * ((size.height + TileSize - 1) / TileSize)));
        // The system lends the memory of a square only once it is written.
        pixels = std::make_unique_for_overwrite<SquarePixels[]>(squares.size());
        composedCount = 0;
    } else if (settled != depth && composedCount > 0) {
        LetGo(0, squares.size());
    }
    depth = settled;
    LetGoOfLapsed();
    return depth;
}

std::vector<Raster::PixelRect> Backdrop::TakeSquaresToCompose(const Raster::PixelRect& area) {
    std::vector<Raster::PixelRect> taken;
    // The whole picture is drawn when the window opens or changes, and what of it is drawn again is asked for apart.
    const bool isWhole = area == Raster::PixelRect{0, 0, size.width, size.height};
    for (int row = area.y / TileSize; row * TileSize < area.Bottom(); ++row) {
        for (int column = area.x / TileSize; column * TileSize < area.Right(); ++column) {
            Square& square = squares[static_cast<std::size_t>(row * columns + column)];
            square.lastAsked = lists;
            if (square.isComposed || isWhole) continue;
            square.isComposed = true;
            ++composedCount;
            taken.push_back({column * TileSize, row * TileSize, std::min(TileSize, size.width - column * TileSize),
                             std::min(TileSize, size.height - row * TileSize)});
        }
    }
    return taken;
}

// A square's rows are TileSize pixels apart. The target's origin lies outside the square's memory, so it is reckoned
// as a number: only the square's own pixels are ever reached through it.
Raster::Target Backdrop::Into(const Raster::PixelRect& square) const {
    const auto origin = reinterpret_cast<std::uintptr_t>(PixelAt(square.x, square.y)) -
                        (static_cast<std::uintptr_t>(square.y) * TileSize + static_cast<std::uintptr_t>(square.x)) *
                            sizeof(Raster::Pixel);
    return {reinterpret_cast<Raster::Pixel*>(origin), TileSize, size};
}

std::size_t Backdrop::IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y / TileSize * columns + x / TileSize);
}

Raster::Pixel* Backdrop::PixelAt(int x, int y) const {
    return pixels[IndexOf(x, y)].at + (y % TileSize) * TileSize + x % TileSize;
}

std::vector<Raster::PixelRect> Backdrop::CopyInto(const Raster::Target& target, const Raster::PixelRect& area) const {
    std::vector<Raster::PixelRect> bare;
    for (int top = area.y; top < area.Bottom();) {
        const int bottom = std::min(area.Bottom(), (top / TileSize + 1) * TileSize);
        for (int x = area.x; x < area.Right();) {
            const int end = std::min(area.Right(), (x / TileSize + 1) * TileSize);
            if (!squares[IndexOf(x, top)].isComposed) {
                // Joined with the bare square on its left.
                if (!bare.empty() && bare.back().y == top && bare.back().Right() == x) {
                    bare.back().width = end - bare.back().x;
                } else {
                    bare.push_back({x, top, end - x, bottom - top});
                }
            } else {
                // A whole square's row is copied as a constant size, which takes no call.
                constexpr auto WholeRow = static_cast<std::size_t>(TileSize * PixelBytes);
                const auto bytes = static_cast<std::size_t>((end - x) * PixelBytes);
                const Raster::Pixel* from = PixelAt(x, top);
                for (int y = top; y < bottom; ++y, from += TileSize) {
                    if (bytes == WholeRow) {
                        std::memcpy(target.Row(y) + x, from, WholeRow);
                    } else {
                        std::memcpy(target.Row(y) + x, from, bytes);
                    }
                }
            }
            x = end;
        }
        top = bottom;
    }
    return bare;
}

std::int64_t Backdrop::Bytes() const {
    return composedCount * TileSize * TileSize * PixelBytes;
}

// Runs of squares are given back together, as each call to the system costs more than a square's memory.
void Backdrop::LetGo(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (squares[i].isComposed) --composedCount;
        squares[i].isComposed = false;
    }
    Memory::LetGo(pixels.get() + from, pixels.get() + to);
}

void Backdrop::LetGoOfLapsed() {
    const auto isLapsed = [&](const Square& square) {
        return square.isComposed && lists - square.lastAsked > LapseLists;
    };
    for (std::size_t i = 0; i < squares.size();) {
        if (!isLapsed(squares[i])) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < squares.size() && isLapsed(squares[i])) ++i;
        LetGo(first, i);
    }
}

}  // namespace Tarnvale
