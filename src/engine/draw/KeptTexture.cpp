#include "engine/draw/KeptTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Tarnvale {
namespace {

constexpr int BytesPerPixel = 4;

// How much sharper than a copy of the right size to draw: a copy is taken only where the target's pixels cover four
// or more of the kept ones.
constexpr float SharpnessBias = -1;

using Reduction = KeptTexture::Reduction;

int Reduce(int side, Reduction reduction) {
    return (side * reduction.kept + reduction.of - 1) / reduction.of;
}

PixelSize ReducedSize(PixelSize full, Reduction reduction) {
    return {Reduce(full.width, reduction), Reduce(full.height, reduction)};
}

// Each of the `reduced` pixels is the mean of the `full` ones that it covers, in part or whole; past the last of a
// side, its edge stands in for the missing ones. Measured in parts of pixels, `kept` to a full pixel and `of` to a
// reduced one, so that every weight is whole.
Bitmap Shrunk(const Bitmap& full, PixelSize reduced, Reduction reduction) {
    const auto [kept, of] = reduction;
    // Each reduced pixel along a side: the full pixels that it covers, and how much of each.
    const auto weights = [&](int reducedSide, int fullSide) {
        std::vector<std::vector<std::pair<int, int>>> covered(static_cast<std::size_t>(reducedSide));
        for (int to = 0; to < reducedSide; ++to) {
            const int start = to * of, end = start + of;
            for (int from = start / kept; from * kept < end; ++from) {
                const int overlap = std::min(end, (from + 1) * kept) - std::max(start, from * kept);
                covered[static_cast<std::size_t>(to)].emplace_back(std::min(from, fullSide - 1), overlap);
            }
        }
        return covered;
    };
    const auto across = weights(reduced.width, full.size.width), down = weights(reduced.height, full.size.height);

    // Along the rows first, then down the columns.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(reduced.width * full.size.height * BytesPerPixel));
    for (int y = 0; y < full.size.height; ++y) {
        const std::uint8_t* from = full.bytes.data() + y * full.size.width * BytesPerPixel;
        std::uint32_t* to = rows.data() + y * reduced.width * BytesPerPixel;
        for (const auto& covered : across) {
            for (int channel = 0; channel < BytesPerPixel; ++channel, ++to) {
                for (const auto& [x, weight] : covered)
                    *to += static_cast<std::uint32_t>(weight * from[x * BytesPerPixel + channel]);
            }
        }
    }
    Bitmap result{reduced};
    result.bytes.resize(static_cast<std::size_t>(reduced.width * reduced.height * BytesPerPixel));
    const auto total = static_cast<std::uint32_t>(of * of);
    std::uint8_t* to = result.bytes.data();
    for (const auto& covered : down) {
        for (int x = 0; x < reduced.width * BytesPerPixel; ++x) {
            std::uint32_t sum = 0;
            for (const auto& [y, weight] : covered)
                sum += static_cast<std::uint32_t>(weight) *
                       rows[static_cast<std::size_t>(y * reduced.width * BytesPerPixel + x)];
            *to++ = static_cast<std::uint8_t>((sum + total / 2) / total);
        }
    }
    return result;
}

void CopyInto(Bitmap& sheet, int left, int top, const Bitmap& piece) {
    const int width = std::min(piece.size.width, sheet.size.width - left);
    if (width <= 0) return;
    for (int y = 0; y < piece.size.height && top + y < sheet.size.height; ++y) {
        std::memcpy(sheet.bytes.data() + ((top + y) * sheet.size.width + left) * BytesPerPixel,
                    piece.bytes.data() + y * piece.size.width * BytesPerPixel,
                    static_cast<std::size_t>(width * BytesPerPixel));
    }
}

}  // namespace

KeptTexture::KeptTexture(const Texture& texture, Reduction reduction, Raster::Order order)
    : reduction(reduction), order(order) {
    const PixelSize size = ReducedSize(texture.Size(), reduction);
    levels.push_back(
        {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width * size.height) * BytesPerPixel)});
}

// A texture drawn reduced is painted in one piece, from which its reduced pixels and its copies are made.
void KeptTexture::CatchUp(const Texture& texture, bool isDrawnSmall) {
    for (; takenPieces < texture.PieceCount(); ++takenPieces) {
        auto [x, y, painted] = texture.Paint(takenPieces);
        if (painted.bytes.empty()) continue;
        CopyInto(levels.front(), x * reduction.kept / reduction.of, y * reduction.kept / reduction.of,
                 Reduce(std::move(painted)));
        if (levels.size() > 1) MakeReducedCopies();
    }
    if (isDrawnSmall && texture.IsDrawnReduced() && levels.size() == 1 && takenPieces > 0) MakeReducedCopies();
}

Vec2 KeptTexture::Span() const {
    const PixelSize size = levels.front().size;
    return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} * (1 / reduction.Scale());
}

std::int64_t KeptTexture::Bytes() const {
    std::int64_t bytes = 0;
    for (const Bitmap& level : levels) bytes += static_cast<std::int64_t>(level.bytes.size());
    return bytes;
}

int KeptTexture::LevelFor(float density) const {
    const float level = std::log2(density) + SharpnessBias;
    if (!(level > 0.5f)) return 0;
    return std::min(static_cast<int>(levels.size()) - 1, static_cast<int>(std::ceil(level + 0.5f)) - 1);
}

Bitmap KeptTexture::Reduce(Bitmap painted) const {
    Bitmap kept =
        reduction == Whole ? std::move(painted) : Shrunk(painted, ReducedSize(painted.size, reduction), reduction);
    if (order == Raster::Order::BlueFirst) {
        for (std::size_t i = 0; i + 3 < kept.bytes.size(); i += BytesPerPixel)
            std::swap(kept.bytes[i], kept.bytes[i + 2]);
    }
    return kept;
}

void KeptTexture::MakeReducedCopies() {
    levels.resize(1);
    for (int level = 1; level <= ReducedCopies(); ++level) {
        const Bitmap& larger = levels.back();
        levels.push_back(
            Shrunk(larger, {std::max(1, larger.size.width / 2), std::max(1, larger.size.height / 2)}, Halved));
    }
}

// The smallest copy is a quarter of the texture's size, or a third when it is kept reduced: smaller ones would blend
// neighbouring pictures into each other.
int KeptTexture::ReducedCopies() const {
    return reduction == Whole ? 2 : 1;
}

}  // namespace Tarnvale
