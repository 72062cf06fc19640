#include "engine/draw/Backdrop.h"

#include <algorithm>
#include <cstring>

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

std::size_t Backdrop::Follow(const DrawList& list, PixelSize size) {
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

    if (settled != depth || picture.size != size) {
        depth = settled;
        picture.size = size;
        picture.bytes.assign(static_cast<std::size_t>(size.width * size.height * PixelBytes), 0);
        columns = (size.width + TileSize - 1) / TileSize;
        composed.assign(static_cast<std::size_t>(columns * ((size.height + TileSize - 1) / TileSize)), false);
    }
    return depth;
}

std::vector<Raster::PixelRect> Backdrop::TakeSquaresToCompose(const Raster::PixelRect& area) {
    std::vector<Raster::PixelRect> squares;
    for (int row = area.y / TileSize; row * TileSize < area.Bottom(); ++row) {
        for (int column = area.x / TileSize; column * TileSize < area.Right(); ++column) {
            auto tile = composed.begin() + row * columns + column;
            if (*tile) continue;
            squares.push_back({column * TileSize, row * TileSize,
                               std::min(TileSize, picture.size.width - column * TileSize),
                               std::min(TileSize, picture.size.height - row * TileSize)});
            *tile = true;
        }
    }
    return squares;
}

void Backdrop::CopyInto(const Raster::Target& target, const Raster::PixelRect& area) const {
    const auto rowBytes = static_cast<std::size_t>(area.width * PixelBytes);
    for (int y = area.y; y < area.Bottom(); ++y) {
        const std::size_t offset = static_cast<std::size_t>((y * picture.size.width + area.x) * PixelBytes);
        std::memcpy(target.Row(y) + area.x, picture.bytes.data() + offset, rowBytes);
    }
}

}  // namespace Tarnvale
