#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"

namespace Tarnvale {

// A PNG file of baked pictures. A file that cannot be read is an error, and shows nothing.
class Page final : public Texture {
public:
    // Its pictures have at least `pixelsPerUnit` of its pixels to a unit of the canvas.
    Page(std::string file, float pixelsPerUnit) : file(std::move(file)), pixelsPerUnit(pixelsPerUnit) {}

    int PieceCount() const override { return 1; }
    Piece Paint(int index) const override;
    PixelSize Size() const override;
    bool IsDrawnReduced() const override { return true; }
    float PixelsPerUnit() const override { return pixelsPerUnit; }

    // Where the file says where each band's data starts afresh, as baking writes it.
    int BandRows() const override;
    Piece PaintBand(int index) const override;

private:
    // Where the pixels lie in the file.
    struct Bands {
        PixelSize size;
        int rows = 0;
        std::int64_t data = 0;              // where the file's image data starts
        std::vector<std::uint32_t> starts;  // of each band, from there; the last is where it ends
    };

    const Bands& BandsOfFile() const;

    std::string file;
    float pixelsPerUnit;
    mutable std::optional<Bands> bands;
};

}  // namespace Tarnvale
