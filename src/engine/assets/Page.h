#pragma once

#include <string>
#include <utility>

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

private:
    std::string file;
    float pixelsPerUnit;
};

}  // namespace Tarnvale
