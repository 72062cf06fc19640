#include "engine/draw/TurnedRows.h"

#include <cstddef>

#include "engine/draw/FourLanes.h"

namespace Tarnvale::Raster {

#if defined(__x86_64__)

namespace {

// One at a time, such a pixel cost about three times a level one, though a row that is barely turned reads the texture
// much as a level row does: the cost lay in the work on each pixel, its branches on whether its four texels are alike,
// clear or opaque, and tinting byte by byte.
[[gnu::target("avx2")]] void ShadeTurnedInFoursWithAvx2(Pixel*& from, Pixel* end, const TexturePixels& texture,
                                                        std::int64_t& fromU, std::int64_t& fromV, std::int64_t uStep,
                                                        std::int64_t vStep, Pixel tint) {
    const bool isWhite = tint == 0xFFFFFFFF;
    const __m256i tints = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    const Pixel* pixels = texture.pixels;
    const __m256i width = _mm256_set1_epi64x(texture.width);
    Pixel* pixel = from;
    std::int64_t u = fromU, v = fromV;
    __m256i us = _mm256_add_epi64(_mm256_set1_epi64x(u), _mm256_setr_epi64x(0, uStep, 2 * uStep, 3 * uStep));
    __m256i vs = _mm256_add_epi64(_mm256_set1_epi64x(v), _mm256_setr_epi64x(0, vStep, 2 * vStep, 3 * vStep));
    const __m256i fourUSteps = _mm256_set1_epi64x(4 * uStep), fourVSteps = _mm256_set1_epi64x(4 * vStep);
    for (; end - pixel >= 4; pixel += 4, u += 4 * uStep, v += 4 * vStep) {
        // Where each of the four reads from, worked out in the vector unit: plain loads from there cost less than
        // gathering.
        const __m256i offsets = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(vs, PixelShift), width),
                                                 _mm256_srli_epi64(us, PixelShift));
        const __m128i low = _mm256_castsi256_si128(offsets), high = _mm256_extracti128_si256(offsets, 1);
        const Pixel* const tops[4] = {pixels + _mm_cvtsi128_si64(low), pixels + _mm_extract_epi64(low, 1),
                                      pixels + _mm_cvtsi128_si64(high), pixels + _mm_extract_epi64(high, 1)};
        const Pixel* const bottoms[4] = {tops[0] + texture.width, tops[1] + texture.width, tops[2] + texture.width,
                                         tops[3] + texture.width};
        const __m256i texels = FourLanes::Filtered(tops, bottoms, FourLanes::Weights(vs), FourLanes::Weights(us));
        us = _mm256_add_epi64(us, fourUSteps);
        vs = _mm256_add_epi64(vs, fourVSteps);
        // Four clear ones leave what is under as it was; not storing it again spares reading it, where much of a
        // turned picture's bounds is clear.
        if (_mm256_testz_si256(texels, texels)) continue;
        FourLanes::StoreOver(pixel, isWhite ? texels : FourLanes::Tinted(texels, tints));
    }
    from = pixel;
    fromU = u;
    fromV = v;
}

}  // namespace

void ShadeTurnedInFours(Pixel*& pixel, Pixel* end, const TexturePixels& texture, std::int64_t& u, std::int64_t& v,
                        std::int64_t uStep, std::int64_t vStep, Pixel tint) {
    if (FourLanes::HasFourLanes) ShadeTurnedInFoursWithAvx2(pixel, end, texture, u, v, uStep, vStep, tint);
}

#else

void ShadeTurnedInFours(Pixel*&, Pixel*, const TexturePixels&, std::int64_t&, std::int64_t&, std::int64_t, std::int64_t,
                        Pixel) {}

#endif

}  // namespace Tarnvale::Raster
