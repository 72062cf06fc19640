#pragma once

#include <array>

#include "engine/assets/Texture.h"

namespace Tarnvale {

// A square texture of one premultiplied colour.
class TestTexture final : public Texture {
public:
    explicit TestTexture(std::array<std::uint8_t, 4> color = {255, 255, 255, 255}, int side = 4)
        : color(color), side(side) {}

    PixelSize Size() const override { return {side, side}; }
    int PieceCount() const override { return 1; }
    bool IsDrawnReduced() const override { return false; }

    // A large one is painted only in its corner.
    Piece Paint(int) const override {
        Piece piece{.bitmap = {.size = {4, 4}}};
        for (int i = 0; i < 16; ++i) piece.bitmap.bytes.insert(piece.bitmap.bytes.end(), color.begin(), color.end());
        return piece;
    }

private:
    std::array<std::uint8_t, 4> color;
    int side;
};

}  // namespace Tarnvale
