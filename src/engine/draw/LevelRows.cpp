#include "engine/draw/LevelRows.h"

#include <array>
#include <bit>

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
    if (FourLanes::HasFourLanes) ShadeInFoursWithAvx2(pixel, end, rows, u, uStep, tint);
}

#else

void ShadeInFours(Pixel*&, Pixel*, const TextureRows&, std::int64_t&, std::int64_t, Pixel) {}

#endif

}  // namespace Tarnvale::Raster
