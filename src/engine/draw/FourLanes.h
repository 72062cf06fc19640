#pragma once

#if defined(__x86_64__)

#include <immintrin.h>

#include <cstdint>

#include "engine/draw/LevelRows.h"

// The sums of the wider vector unit on four pixels at once, a lane of sixteen bits for each of their bytes, with the
// same results as one pixel at a time. Only code that has asked `HasFourLanes` may call them.
namespace Tarnvale::Raster::FourLanes {

// Whether the processor has the wider vector unit is asked as the program starts, so that the program still runs
// where it has not.
inline const bool HasFourLanes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

// The bytes of the two neighbouring pixels from `first` in the low half, and of those from `second` in the high half.
[[gnu::target("avx2")]] inline __m256i UnpackedPairs(const Pixel* first, const Pixel* second) {
    const __m128d low = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)));
    return _mm256_cvtepu8_epi16(_mm_castpd_si128(_mm_loadh_pd(low, reinterpret_cast<const double*>(second))));
}

// (a * (256 - weight) + b * weight) / 256 in each lane, rounded, with a weight for each lane. The sum
// a * 256 + (b - a) * weight is the same, and sixteen bits hold it.
[[gnu::target("avx2")]] inline __m256i Mixed(__m256i a, __m256i b, __m256i weights) {
    const __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), weights));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

// The filtering weights of four positions, wholly on the texture and so not below 0, each in the four lanes of its
// pixel.
[[gnu::target("avx2")]] inline __m256i Weights(__m256i positions) {
    const __m256i weights = _mm256_and_si256(_mm256_srli_epi64(positions, PixelShift - 8), _mm256_set1_epi64x(0xFF));
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(weights, 0), 0);
}

// Four pixels, each filtered between the two neighbours from `top[i]` and the two from `bottom[i]`, by the weights
// `down` and `across` that `Weights` gives. Down the columns of the first and third pixels in one sum, and of the
// second and fourth in another, so that the left columns of both and the right ones of both come out in the order of
// the four.
[[gnu::target("avx2")]] inline __m256i Filtered(const Pixel* const (&top)[4], const Pixel* const (&bottom)[4],
                                                __m256i down, __m256i across) {
    const __m256i firstAndThird =
        Mixed(UnpackedPairs(top[0], top[2]), UnpackedPairs(bottom[0], bottom[2]), _mm256_unpacklo_epi64(down, down));
    const __m256i secondAndFourth =
        Mixed(UnpackedPairs(top[1], top[3]), UnpackedPairs(bottom[1], bottom[3]), _mm256_unpackhi_epi64(down, down));
    return Mixed(_mm256_unpacklo_epi64(firstAndThird, secondAndFourth),
                 _mm256_unpackhi_epi64(firstAndThird, secondAndFourth), across);
}

// Each byte multiplied by the tint's, as one at a time.
[[gnu::target("avx2")]] inline __m256i Tinted(__m256i pixels, __m256i tint) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(pixels, tint), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

// Four pixels over what is under, as one at a time: the sums alone leave what is under a clear pixel as it was, and
// cover it with an opaque one. They are stored at `pixel`. Four opaque ones, as inside most pictures, are stored as
// they are, which is what the sums give, without reading what is under.
[[gnu::target("avx2")]] inline void StoreOver(Pixel* pixel, __m256i over) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(over, 0xFF), 0xFF);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(alpha, _mm256_set1_epi16(255))) == -1) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel),
                         _mm_packus_epi16(_mm256_castsi256_si128(over), _mm256_extracti128_si256(over, 1)));
        return;
    }
    const __m256i under = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel)));
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(under, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)),
                                             _mm256_set1_epi16(128));
    const __m256i drawn =
        _mm256_add_epi16(over, _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel),
                     _mm_packus_epi16(_mm256_castsi256_si128(drawn), _mm256_extracti128_si256(drawn, 1)));
}

}  // namespace Tarnvale::Raster::FourLanes

#endif
