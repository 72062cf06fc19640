#include "engine/draw/KeptTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/Memory.h"
#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

constexpr int BytesPerPixel = 4;

// How much sharper than a copy of the right size to draw: a copy is taken only where the target's pixels cover four
// or more of the kept ones.
constexpr float SharpnessBias = -1;

// Rows beyond those that a quad's corners reach that are kept of a copy: filtering reads the row below the one it
// falls on, and corners that a cut left out of line with the others may reach a little further.
constexpr int FilterMargin = 3;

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

PixelSize HalfOf(PixelSize size) {
    return {std::max(1, size.width / 2), std::max(1, size.height / 2)};
}

// Rows `top` to `bottom` of the copy `level` halvings below `full`, as the whole copy has them: each halved row is made
// of the two above it, the last row standing in for a missing one.
Bitmap HalvedRows(const Bitmap& full, const std::vector<PixelSize>& sizes, std::size_t level, int top, int bottom) {
    if (level == 0) {
        const auto rowBytes = static_cast<std::ptrdiff_t>(full.size.width) * BytesPerPixel;
        return {{full.size.width, bottom - top},
                {full.bytes.begin() + top * rowBytes, full.bytes.begin() + bottom * rowBytes}};
    }
    const Bitmap larger = HalvedRows(full, sizes, level - 1, 2 * top, std::min(2 * bottom, sizes[level - 1].height));
    return Shrunk(larger, {sizes[level].width, bottom - top}, KeptTexture::Halved);
}

}  // namespace

KeptTexture::KeptTexture(const Texture& texture, Reduction reduction, Raster::Order order)
    : reduction(reduction), order(order), bandRows(texture.IsDrawnReduced() ? texture.BandRows() : 0) {
    const PixelSize size = ReducedSize(texture.Size(), reduction);
    Bitmap& kept = levels.emplace_back(
        Bitmap{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width * size.height) * BytesPerPixel)});
    clearRuns.emplace_back(size, true);
    if (bandRows > 0) {
        const auto bands = static_cast<std::size_t>((texture.Size().height + bandRows - 1) / bandRows);
        bandsAsked.assign(bands, 0);
        bandsPainted.assign(bands, false);
        // Until painted, a band takes no memory.
        isLettingGo = Memory::LetGo(kept.bytes.data(), kept.bytes.data() + kept.bytes.size());
    } else if (!texture.IsDrawnReduced()) {
        // Nor does the room that pieces added over time have yet to fill, as on a sheet of glyphs.
        Memory::LetGo(kept.bytes.data(), kept.bytes.data() + kept.bytes.size());
    }
}

// A texture drawn reduced is painted in one piece, or in bands, from which its reduced pixels and its copies are made.
void KeptTexture::CatchUp(const Texture& texture) {
    if (bandRows > 0) return;
    for (; takenPieces < texture.PieceCount(); ++takenPieces) {
        Texture::Piece piece = texture.Paint(takenPieces);
        if (piece.bitmap.bytes.empty()) continue;
        Place(std::move(piece));
        // Its copies are made anew.
        for (std::vector<bool>& rows : made) rows.assign(rows.size(), false);
        if (!made.empty()) isWantingMore = true;
    }
}

void KeptTexture::Want(float density, float top, float bottom) {
    WantBands(top, bottom);
    const int level = LevelFor(density);
    if (level == 0) return;
    if (wanted.empty()) {
        PixelSize size = levels.front().size;
        for (int copy = 0; copy < ReducedCopies(); ++copy) {
            size = HalfOf(size);
            wanted.emplace_back(static_cast<std::size_t>(size.height), false);
        }
    }
    std::vector<bool>& rows = wanted[static_cast<std::size_t>(level - 1)];
    const int height = static_cast<int>(rows.size());
    // As the rasteriser places them: from 0 to 1 down the texture, less half a pixel.
    const auto row = [&](float edge) {
        return static_cast<int>(
            std::floor(std::clamp(edge / Span().y, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f));
    };
    const int first = std::max(0, row(top) - FilterMargin), last = std::min(height - 1, row(bottom) + 1 + FilterMargin);
    for (int y = first; y <= last; ++y) {
        if (rows[static_cast<std::size_t>(y)]) continue;
        rows[static_cast<std::size_t>(y)] = true;
        isWantingMore = true;
    }
    // The copy's rows are made of those of the bands.
    const float kept = static_cast<float>(1 << level) / reduction.Scale();
    WantBands(static_cast<float>(first) * kept, static_cast<float>(last + 1) * kept);
}

// With the rows that filtering reads beside them.
void KeptTexture::WantBands(float top, float bottom) {
    if (bandRows == 0) return;
    const float margin = static_cast<float>(FilterMargin) / reduction.Scale();
    const int last = static_cast<int>(bandsAsked.size()) - 1;
    const auto band = [&](float row) {
        return std::clamp(static_cast<int>(std::floor(row / static_cast<float>(bandRows))), 0, last);
    };
    for (int each = band(top - margin); each <= band(bottom + margin); ++each) {
        bandsAsked[static_cast<std::size_t>(each)] = lists;
        if (!bandsPainted[static_cast<std::size_t>(each)]) isWantingMore = true;
    }
}

// The copies start with no rows made, and each run of rows wanted is made apart from the rest.
void KeptTexture::MakeWanted(const Texture& texture) {
    if (!isWantingMore) return;
    isWantingMore = false;
    for (std::size_t band = 0; band < bandsAsked.size(); ++band) {
        if (bandsAsked[band] != lists || bandsPainted[band]) continue;
        bandsPainted[band] = true;
        Texture::Piece rows = texture.PaintBand(static_cast<int>(band));
        if (!rows.bitmap.bytes.empty()) Place(std::move(rows));
    }
    std::vector<PixelSize> sizes{levels.front().size};
    for (std::size_t copy = 0; copy < wanted.size(); ++copy) sizes.push_back(HalfOf(sizes.back()));
    if (levels.size() == 1) {
        for (std::size_t level = 1; level < sizes.size(); ++level) {
            const auto bytes = static_cast<std::size_t>(sizes[level].width * sizes[level].height * BytesPerPixel);
            Bitmap& copy = levels.emplace_back(Bitmap{sizes[level], std::vector<std::uint8_t>(bytes)});
            clearRuns.emplace_back(sizes[level]);
            isLettingGo = Memory::LetGo(copy.bytes.data(), copy.bytes.data() + bytes);
            made.emplace_back(static_cast<std::size_t>(sizes[level].height), false);
        }
    }
    for (std::size_t level = 1; level < levels.size(); ++level) {
        const std::vector<bool>& rows = wanted[level - 1];
        std::vector<bool>& present = made[level - 1];
        const auto isToMake = [&](int y) {
            return rows[static_cast<std::size_t>(y)] && !present[static_cast<std::size_t>(y)];
        };
        const int height = sizes[level].height;
        for (int y = 0; y < height;) {
            const int top = y;
            while (y < height && isToMake(y)) present[static_cast<std::size_t>(y++)] = true;
            if (top < y) {
                const Bitmap band = HalvedRows(levels.front(), sizes, level, top, y);
                std::copy(band.bytes.begin(), band.bytes.end(),
                          levels[level].bytes.begin() + top * sizes[level].width * BytesPerPixel);
                clearRuns[level].Update(levels[level], {0, top, sizes[level].width, y - top});
            }
            while (y < height && !isToMake(y)) ++y;
        }
    }
}

void KeptTexture::LetGoOfLapsedBands(std::int64_t list) {
    if (!isLettingGo) return;
    Bitmap& kept = levels.front();
    const auto rowBytes = static_cast<std::ptrdiff_t>(kept.size.width) * BytesPerPixel;
    for (std::size_t band = 0; band < bandsAsked.size(); ++band) {
        if (!bandsPainted[band] || list - bandsAsked[band] <= BandLapseLists) continue;
        bandsPainted[band] = false;
        std::uint8_t* top = kept.bytes.data() + static_cast<std::ptrdiff_t>(band) * KeptRowsOfBand(0) * rowBytes;
        Memory::LetGo(top, top + KeptRowsOfBand(band) * rowBytes);
    }
}

Vec2 KeptTexture::Span() const {
    const PixelSize size = levels.front().size;
    return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} * (1 / reduction.Scale());
}

std::int64_t KeptTexture::Bytes() const {
    std::int64_t bytes = 0;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& bitmap = levels[level];
        const auto rowBytes = static_cast<std::int64_t>(bitmap.size.width) * BytesPerPixel;
        std::int64_t rows = bitmap.size.height;
        if (isLettingGo && level > 0) {
            rows = std::count(made[level - 1].begin(), made[level - 1].end(), true);
        } else if (isLettingGo && bandRows > 0) {
            rows = 0;
            for (std::size_t band = 0; band < bandsPainted.size(); ++band) {
                if (bandsPainted[band]) rows += KeptRowsOfBand(band);
            }
        }
        bytes += rowBytes * rows;
    }
    return bytes;
}

int KeptTexture::KeptRowsOfBand(std::size_t band) const {
    const int rows = bandRows * reduction.kept / reduction.of, top = static_cast<int>(band) * rows;
    return std::min(rows, levels.front().size.height - top);
}

// The copies are made of the kept pixels, so where those are clear, so are they. Filtering reads the pixels within one
// and a half of a copy's pixels around a point, and a copy's pixels lie a little apart from the kept ones that they are
// made of, as its sides were rounded down.
bool KeptTexture::IsClear(float density, const Rect& area) const {
    const int level = LevelFor(density * reduction.Scale());
    const float spread = static_cast<float>(1 << level);
    const float margin = 1.5f * spread + (level > 0 ? spread : 0);
    const Bitmap& kept = levels.front();
    // The kept pixel at `at` of the texture's own pixels, `off` more of the kept ones on.
    const auto pixel = [&](float at, float off, int side) {
        return std::clamp(Saturate(std::floor(at * reduction.Scale() + off)), 0, side - 1);
    };
    const int left = pixel(area.x, -margin, kept.size.width), right = pixel(area.Right(), margin, kept.size.width);
    const int top = pixel(area.y, -margin, kept.size.height), bottom = pixel(area.Bottom(), margin, kept.size.height);
    if (bandRows > 0) {
        const int rows = KeptRowsOfBand(0), last = static_cast<int>(bandsPainted.size()) - 1;
        for (int band = top / rows; band <= std::min(bottom / rows, last); ++band) {
            if (!bandsPainted[static_cast<std::size_t>(band)]) return false;
        }
    }
    return clearRuns.front().IsClear({left, top, right - left + 1, bottom - top + 1});
}

int KeptTexture::LevelFor(float density) const {
    const float level = std::log2(density) + SharpnessBias;
    if (!(level > 0.5f)) return 0;
    return std::min(ReducedCopies(), static_cast<int>(std::ceil(level + 0.5f)) - 1);
}

// Reduced as kept, where it lies.
void KeptTexture::Place(Texture::Piece piece) {
    const Bitmap pixels = Reduce(std::move(piece.bitmap));
    const int left = piece.x * reduction.kept / reduction.of, top = piece.y * reduction.kept / reduction.of;
    CopyInto(levels.front(), left, top, pixels);
    clearRuns.front().Update(levels.front(), {left, top, pixels.size.width, pixels.size.height});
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

// The smallest copy is a quarter of the texture's size, or a third when it is kept reduced: smaller ones would blend
// neighbouring pictures into each other.
int KeptTexture::ReducedCopies() const {
    return reduction == Whole ? 2 : 1;
}

}  // namespace Tarnvale
