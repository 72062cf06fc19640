#include "engine/draw/KeptTexture.h"

#include <gtest/gtest.h>

namespace Tarnvale {
namespace {

// A sheet painted piece by piece, each piece clear but for a ring, so that clear runs come and go as pieces land.
class Pieces final : public Texture {
public:
    static constexpr PixelSize Sides{200, 48};

    explicit Pieces(bool isDrawnReduced) : isDrawnReduced(isDrawnReduced) {}

    PixelSize Size() const override { return Sides; }
    int PieceCount() const override { return count; }
    bool IsDrawnReduced() const override { return isDrawnReduced; }
    Piece Paint(int index) const override {
        const int side = 20 + 7 * index;
        Piece piece{.x = 13 * index, .y = 3 * index, .bitmap = {{side, side}}};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int ring = std::min({x, y, side - 1 - x, side - 1 - y});
                const auto alpha = static_cast<std::uint8_t>(ring == 2 ? 255 : 0);
                piece.bitmap.bytes.insert(piece.bitmap.bytes.end(), {alpha, 0, alpha, alpha});
            }
        }
        return piece;
    }

    int count = 0;

private:
    bool isDrawnReduced;
};

// Of its first `rows`, or all.
void ExpectRunsOfPixels(const KeptTexture& kept, std::size_t level, int rows = -1) {
    const Bitmap& pixels = kept.Levels()[level];
    ClearRuns fresh(pixels.size);
    fresh.Update(pixels, {0, 0, pixels.size.width, pixels.size.height});
    const ClearRuns& runs = kept.ClearRunsOf(level);
    for (int y = 0; y < (rows < 0 ? pixels.size.height : rows); ++y) {
        for (int word = 0; word < fresh.WordsPerRow(); ++word)
            EXPECT_EQ(runs.Row(y)[word], fresh.Row(y)[word]) << "row " << y << " of copy " << level;
    }
}

TEST(KeptTexture, KnowsWhereItIsClearAsPiecesArrive) {
    Pieces sheet(false);
    KeptTexture kept(sheet, KeptTexture::Whole);
    EXPECT_TRUE(kept.ClearRunsOf(0).IsClear({0, 0, Pieces::Sides.width, Pieces::Sides.height}));
    // Each piece covers some of the one before.
    for (sheet.count = 1; sheet.count <= 4; ++sheet.count) {
        kept.CatchUp(sheet);
        ExpectRunsOfPixels(kept, 0);
    }
}

TEST(KeptTexture, KnowsWhereItsReducedCopiesAreClearAsTheirRowsAreMade) {
    Pieces sheet(true);
    sheet.count = 1;
    KeptTexture kept(sheet, KeptTexture::Halved);
    kept.CatchUp(sheet);
    ExpectRunsOfPixels(kept, 0);
    // Drawn at an eighth of its size, so that the smaller copy is asked for: first its top rows, then all.
    const float height = kept.Span().y;
    kept.Want(8, 0, height / 3);
    kept.MakeWanted();
    ASSERT_EQ(kept.Levels().size(), 2u);
    ExpectRunsOfPixels(kept, 1, kept.Levels()[1].size.height / 3);
    kept.Want(8, 0, height);
    kept.MakeWanted();
    ExpectRunsOfPixels(kept, 1);
}

}  // namespace
}  // namespace Tarnvale
