#pragma once

#include <string>
#include <utility>

#include "engine/assets/Texture.h"

namespace Tarnvale {

// A PNG file of baked pictures. A file that cannot be read is an error, and shows nothing.
class Page final : public Texture {
public:
    explicit Page(std::string file) : file(std::move(file)) {}

    int PieceCount() const override { return 1; }
    Piece Paint(int index) const override;
    PixelSize Size() const override;
    bool IsDrawnReduced() const override { return true; }

private:
    std::string file;
};

}  // namespace Tarnvale
