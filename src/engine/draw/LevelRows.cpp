#include "engine/draw/LevelRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/draw/FourLanes.h"

namespace Tarnvale::Raster {
namespace {

#if defined(__SSE2__)

static_assert(std::endian::native == std::endian::little, "the alpha is the fourth lane of each pixel");

// The bytes of two neighbouring pixels, a lane of sixteen bits for each.
__m128i UnpackedPair(const Pixel* pixels) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), _mm_setzero_si128());
}

// (a * (256 - weight) + b * weight) / 256 in each lane, rounded, with a weight for each lane. The sum
// a * 256 + (b - a) * weight is the same, and sixteen bits hold it.
__m128i MixedByLanes(__m128i a, __m128i b, __m128i weights) {
    const __m128i sum = _mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), weights));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// Two pixels of a level row, each filtered between its four nearest: down the columns at `x0` and `x1`, then across
// each pair.
__m128i FilteredPair(const TextureRows& rows, int x0, int x1, __m128i down, __m128i across) {
    const __m128i first = MixedByLanes(UnpackedPair(rows.top + x0), UnpackedPair(rows.bottom + x0), down);
    const __m128i second = MixedByLanes(UnpackedPair(rows.top + x1), UnpackedPair(rows.bottom + x1), down);
    return MixedByLanes(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second), across);
}

// Each byte of two pixels multiplied by the tint's, as one at a time.
__m128i TintedPair(__m128i pixels, __m128i tint) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pixels, tint), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// Two pixels over what is under, as one at a time, and with no branch on the alpha: the sums alone leave what is
// under a clear pixel as it was, and cover it with an opaque one.
__m128i OverPair(__m128i under, __m128i over) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
    const __m128i product =
        _mm_add_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha)), _mm_set1_epi16(128));
    return _mm_add_epi16(over, _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8));
}

// The weights across of two positions, each in the four lanes of its pixel.
__m128i AcrossWeights(std::int32_t first, std::int32_t second) {
    const auto weight = [](std::int32_t u) {
        return _mm_set1_epi16(static_cast<short>((u >> (FractionBits - 8)) & 0xFF));
    };
    return _mm_unpacklo_epi64(weight(first), weight(second));
}

#endif

#if defined(__x86_64__)

// Where pixels are at most this many columns apart, the columns of a level row are mixed down first.
constexpr std::int64_t MostColumnsMixedFirst = 2;
// A row is then taken this many pixels at a time, so that the columns that they read fit on the stack.
constexpr int ChunkPixels = 128;
constexpr int ChunkColumns = MostColumnsMixedFirst * ChunkPixels + 4;

// The columns from `first` on, `count` of them, mixed down, the four lanes of each in a word of `mixed`.
[[gnu::target("avx2")]] void MixColumnsDown(const Pixel* top, const Pixel* bottom, int first, int count, __m256i down,
                                            std::uint64_t* mixed) {
    int i = 0;
    for (; count - i >= 4; i += 4) {
        const __m256i upper = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + first + i)));
        const __m256i lower =
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + first + i)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(mixed + i), FourLanes::Mixed(upper, lower, down));
    }
    for (; i < count; ++i) {
        const __m128i upper = _mm_cvtepu8_epi16(_mm_cvtsi32_si128(static_cast<int>(top[first + i])));
        const __m128i lower = _mm_cvtepu8_epi16(_mm_cvtsi32_si128(static_cast<int>(bottom[first + i])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(mixed + i),
                         MixedByLanes(upper, lower, _mm256_castsi256_si128(down)));
    }
}

// Of the columns mixed down, the one at `first` and the next in the low half, and those at `second` in the high half:
// the left and right columns of two pixels.
[[gnu::target("avx2")]] __m256i MixedPairs(const std::uint64_t* first, const std::uint64_t* second) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(second)), 1);
}

// A level row mixes each column that it reads down alike, and where pixels are at most two columns apart, as on a
// picture drawn at half its size or larger, it reads most columns, many of them for several pixels: here each is mixed
// down once, and the pixels are mixed across from those, with the same sums as `ShadeInFoursWithAvx2`. Further apart,
// mixing down the columns that no pixel reads would cost more than it saves.
[[gnu::target("avx2")]] void ShadeInFoursByColumns(Pixel*& from, Pixel* end, const TextureRows& rows,
                                                   std::int64_t& fromU, std::int64_t uStep, Pixel tint) {
    alignas(32) std::uint64_t mixed[ChunkColumns];
    const __m256i down = _mm256_set1_epi16(static_cast<short>(rows.down));
    const bool isWhite = tint == 0xFFFFFFFF;
    const __m256i tints = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    Pixel* pixel = from;
    std::int64_t u = fromU;
    __m256i positions = _mm256_add_epi64(_mm256_set1_epi64x(u), _mm256_setr_epi64x(0, uStep, 2 * uStep, 3 * uStep));
    const __m256i fourSteps = _mm256_set1_epi64x(4 * uStep);
    while (end - pixel >= 4) {
        const std::ptrdiff_t count = std::min<std::ptrdiff_t>((end - pixel) & ~std::ptrdiff_t{3}, ChunkPixels);
        const int firstX = static_cast<int>(u >> PixelShift),
                  lastX = static_cast<int>((u + uStep * (count - 1)) >> PixelShift);
        const int first = std::min(firstX, lastX);
        MixColumnsDown(rows.top, rows.bottom, first, std::max(firstX, lastX) + 2 - first, down, mixed);
        for (Pixel* const stop = pixel + count; pixel != stop;
             pixel += 4, u += 4 * uStep, positions = _mm256_add_epi64(positions, fourSteps)) {
            const std::uint64_t* x[4] = {mixed + (static_cast<int>(u >> PixelShift) - first),
                                         mixed + (static_cast<int>((u + uStep) >> PixelShift) - first),
                                         mixed + (static_cast<int>((u + 2 * uStep) >> PixelShift) - first),
                                         mixed + (static_cast<int>((u + 3 * uStep) >> PixelShift) - first)};
            const __m256i firstAndThird = MixedPairs(x[0], x[2]), secondAndFourth = MixedPairs(x[1], x[3]);
            __m256i texels =
                FourLanes::Mixed(_mm256_unpacklo_epi64(firstAndThird, secondAndFourth),
                                 _mm256_unpackhi_epi64(firstAndThird, secondAndFourth), FourLanes::Weights(positions));
            if (!isWhite) texels = FourLanes::Tinted(texels, tints);
            FourLanes::StoreOver(pixel, texels);
        }
    }
    from = pixel;
    fromU = u;
}

// Works on copies of `pixel`, `u` and the rows, which a store of pixels could change for all the compiler knows.
[[gnu::target("avx2")]] void ShadeInFoursWithAvx2(Pixel*& from, Pixel* end, const TextureRows& rows,
                                                  std::int64_t& fromU, std::int64_t uStep, Pixel tint) {
    const __m256i down = _mm256_set1_epi16(static_cast<short>(rows.down));
    const bool isWhite = tint == 0xFFFFFFFF;
    const __m256i tints = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    const Pixel *top = rows.top, *bottom = rows.bottom;
    Pixel* pixel = from;
    std::int64_t u = fromU;
    __m256i positions = _mm256_add_epi64(_mm256_set1_epi64x(u), _mm256_setr_epi64x(0, uStep, 2 * uStep, 3 * uStep));
    const __m256i fourSteps = _mm256_set1_epi64x(4 * uStep);
    for (; end - pixel >= 4; pixel += 4, u += 4 * uStep, positions = _mm256_add_epi64(positions, fourSteps)) {
        const int x[4] = {static_cast<int>(u >> PixelShift), static_cast<int>((u + uStep) >> PixelShift),
                          static_cast<int>((u + 2 * uStep) >> PixelShift),
                          static_cast<int>((u + 3 * uStep) >> PixelShift)};
        const Pixel* const tops[4] = {top + x[0], top + x[1], top + x[2], top + x[3]};
        const Pixel* const bottoms[4] = {bottom + x[0], bottom + x[1], bottom + x[2], bottom + x[3]};
        __m256i texels = FourLanes::Filtered(tops, bottoms, down, FourLanes::Weights(positions));
        if (!isWhite) texels = FourLanes::Tinted(texels, tints);
        FourLanes::StoreOver(pixel, texels);
    }
    from = pixel;
    fromU = u;
}

#endif

}  // namespace

#if defined(__SSE2__)

// Rows that are not level drew no faster this way than one pixel at a time, so they stay with that.
void ShadeInPairs(Pixel*& pixel, Pixel* end, const TextureRows& rows, std::int64_t& u, std::int64_t uStep, Pixel tint) {
    const __m128i down = _mm_set1_epi16(static_cast<short>(rows.down));
    const bool isWhite = tint == 0xFFFFFFFF;
    const __m128i tints = UnpackedPair(std::array{tint, tint}.data());
    for (; end - pixel >= 2; pixel += 2, u += 2 * uStep) {
        const auto u0 = static_cast<std::int32_t>(u >> ExtraBits),
                   u1 = static_cast<std::int32_t>((u + uStep) >> ExtraBits);
        __m128i texels = FilteredPair(rows, u0 >> FractionBits, u1 >> FractionBits, down, AcrossWeights(u0, u1));
        if (!isWhite) texels = TintedPair(texels, tints);
        const __m128i drawn = OverPair(UnpackedPair(pixel), texels);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(drawn, drawn));
    }
}

#else

// Elsewhere each pixel is taken alone.
void ShadeInPairs(Pixel*&, Pixel*, const TextureRows&, std::int64_t&, std::int64_t, Pixel) {}

#endif

#if defined(__x86_64__)

void ShadeInFours(Pixel*& pixel, Pixel* end, const TextureRows& rows, std::int64_t& u, std::int64_t uStep, Pixel tint) {
    if (!FourLanes::HasFourLanes) return;
    if (std::abs(uStep) <= MostColumnsMixedFirst << PixelShift) {
        ShadeInFoursByColumns(pixel, end, rows, u, uStep, tint);
    } else {
        ShadeInFoursWithAvx2(pixel, end, rows, u, uStep, tint);
    }
}

#else

void ShadeInFours(Pixel*&, Pixel*, const TextureRows&, std::int64_t&, std::int64_t, Pixel) {}

#endif

}  // namespace Tarnvale::Raster
