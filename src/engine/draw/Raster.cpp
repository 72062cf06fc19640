#include "engine/draw/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/draw/ClearRuns.h"
#include "engine/draw/LevelRows.h"
#include "engine/draw/TurnedRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tarnvale::Raster {
namespace {

// Corners are placed on a grid of this many steps to a pixel, where the edge tests are exact.
constexpr int SubPixels = 256;

std::int64_t Fixed(double position) {
    return static_cast<std::int64_t>(std::floor(position * static_cast<double>(std::int64_t{1} << PixelShift)));
}

constexpr int AlphaShift = std::endian::native == std::endian::little ? 24 : 0;

// The two ways below give the same pixels: the processor's vector unit takes all the bytes of a pixel, or two, at
// once, and elsewhere a 64-bit number does, with a lane of sixteen bits for each byte.
#if defined(__SSE2__)

__m128i Unpacked(Pixel low, Pixel high = 0) {
    return _mm_unpacklo_epi8(_mm_or_si128(_mm_cvtsi32_si128(static_cast<int>(low)),
                                          _mm_slli_si128(_mm_cvtsi32_si128(static_cast<int>(high)), 4)),
                             _mm_setzero_si128());
}

// (a * (256 - weight) + b * weight) / 256 in each lane, rounded.
__m128i Mixed(__m128i a, __m128i b, std::uint32_t weight) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(static_cast<short>(256 - weight))),
                                      _mm_mullo_epi16(b, _mm_set1_epi16(static_cast<short>(weight))));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// Between `a` and `b` above, and `c` and `d` below: down the columns, then across.
Pixel Filtered(Pixel a, Pixel b, Pixel c, Pixel d, std::uint32_t across, std::uint32_t down) {
    const __m128i columns = Mixed(Unpacked(a, b), Unpacked(c, d), down);
    const __m128i mixed = Mixed(columns, _mm_srli_si128(columns, 8), across);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}

// What is under shows through by one less the alpha of what covers it; light added with no alpha stops at white.
[[gnu::always_inline]] inline Pixel Over(Pixel under, Pixel over) {
    const std::uint32_t alpha = (over >> AlphaShift) & 0xFF;
    if (alpha == 255) return over;
    const __m128i product = _mm_add_epi16(
        _mm_mullo_epi16(Unpacked(under), _mm_set1_epi16(static_cast<short>(255 - alpha))), _mm_set1_epi16(128));
    const __m128i through = _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    const __m128i sum = _mm_add_epi16(Unpacked(over), through);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

#else

using Lanes = std::uint64_t;
constexpr Lanes LowBytes = 0x00FF00FF00FF00FF;
constexpr Lanes Halves = 0x0080008000800080;

Lanes Spread(Pixel pixel) {
    return (pixel & 0x00FF00FF) | (Lanes{pixel & 0xFF00FF00} << 24);
}

Pixel Gathered(Lanes lanes) {
    return static_cast<Pixel>((lanes & 0x00FF00FF) | ((lanes >> 24) & 0xFF00FF00));
}

Lanes Mixed(Lanes a, Lanes b, std::uint32_t weight) {
    return ((a * (256 - weight) + b * weight + Halves) >> 8) & LowBytes;
}

Pixel Filtered(Pixel a, Pixel b, Pixel c, Pixel d, std::uint32_t across, std::uint32_t down) {
    return Gathered(Mixed(Mixed(Spread(a), Spread(c), down), Mixed(Spread(b), Spread(d), down), across));
}

[[gnu::always_inline]] inline Pixel Over(Pixel under, Pixel over) {
    const std::uint32_t alpha = (over >> AlphaShift) & 0xFF;
    if (alpha == 255) return over;
    const Lanes product = Spread(under) * (255 - alpha) + Halves;
    const Lanes through = ((product + ((product >> 8) & LowBytes)) >> 8) & LowBytes;
    const Lanes sum = Spread(over) + through;
    const Lanes tooMuch = sum & 0x0100010001000100;
    return Gathered((sum | (tooMuch - (tooMuch >> 8))) & LowBytes);
}

#endif

Pixel Tinted(Pixel pixel, Pixel tint) {
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t product = ((pixel >> shift) & 0xFF) * ((tint >> shift) & 0xFF) + 128;
        result |= ((product + (product >> 8)) >> 8) << shift;
    }
    return result;
}

struct Sampler {
    const Pixel* pixels;
    int width;
    int height;

    // Positions `u` and `v` are in pixels of the texture, with the fraction that `FractionBits` gives, less half a
    // pixel. The four nearest pixels are weighed by the top eight bits of the fraction. With `IsInside`, all four lie
    // on the texture; else the edge's pixels stand in for those past it.
    using Rows = TextureRows;

    template <bool IsInside>
    Rows RowsAt(std::int32_t v) const {
        const int y = v >> FractionBits;
        const auto down = static_cast<std::uint32_t>((v >> (FractionBits - 8)) & 0xFF);
        if constexpr (IsInside) return {pixels + y * width, pixels + (y + 1) * width, down};
        return {pixels + std::clamp(y, 0, height - 1) * width, pixels + std::clamp(y + 1, 0, height - 1) * width, down};
    }

    template <bool IsInside>
    [[gnu::always_inline]] Pixel At(const Rows& rows, std::int32_t u) const {
        const int x = u >> FractionBits;
        const int left = IsInside ? x : std::clamp(x, 0, width - 1);
        const int right = IsInside ? x + 1 : std::clamp(x + 1, 0, width - 1);
        const Pixel a = rows.top[left], b = rows.top[right], c = rows.bottom[left], d = rows.bottom[right];
        if (a == b && a == c && a == d) return a;
        return Filtered(a, b, c, d, static_cast<std::uint32_t>((u >> (FractionBits - 8)) & 0xFF), rows.down);
    }

    // The target's next row most likely reads the texture's next row, which no row before has read: asked for now, it
    // is at hand by then.
    void PrefetchRowAfter(const Rows& rows, std::int64_t fromU, std::int64_t toU) const {
        constexpr int PixelsPerLine = 64 / sizeof(Pixel);
        const std::ptrdiff_t nextRow = (rows.bottom - pixels) + width;
        if (nextRow >= std::ptrdiff_t{width} * height) return;
        const Pixel* next = pixels + nextRow;
        const std::int64_t last = (std::max(fromU, toU) >> FractionBits) + 1;
        for (std::int64_t x = std::min(fromU, toU) >> FractionBits; x < last; x += PixelsPerLine)
            __builtin_prefetch(next + x);
        __builtin_prefetch(next + last);
    }

    // Whether every position from `u`, `v` on, `count` steps in all, has its four nearest pixels on the texture.
    bool IsInside(std::int64_t u, std::int64_t v, std::int64_t uStep, std::int64_t vStep, int count) const {
        const std::int64_t lastU = u + uStep * (count - 1), lastV = v + vStep * (count - 1);
        const auto inside = [](std::int64_t from, std::int64_t to, int side) {
            return std::min(from, to) >= 0 && (std::max(from, to) >> (FractionBits + ExtraBits)) <= side - 2;
        };
        return inside(u, lastU, width) && inside(v, lastV, height);
    }
};

// One pixel at a time. Along a row that keeps to the same two rows of the texture, as an upright picture's does, those
// are found once.
template <bool IsInside, bool IsLevel>
void ShadeEach(Pixel* pixel, Pixel* end, const Sampler& sampler, Sampler::Rows rows, std::int64_t u, std::int64_t v,
               std::int64_t uStep, std::int64_t vStep, Pixel tint) {
    const bool isWhite = tint == 0xFFFFFFFF;
    for (; pixel < end; ++pixel, u += uStep, v += vStep) {
        if constexpr (!IsLevel) rows = sampler.RowsAt<IsInside>(static_cast<std::int32_t>(v >> ExtraBits));
        Pixel texel = sampler.At<IsInside>(rows, static_cast<std::int32_t>(u >> ExtraBits));
        if (texel == 0) continue;
        if (!isWhite) texel = Tinted(texel, tint);
        *pixel = Over(*pixel, texel);
    }
}

// A level row wholly on the texture: as many pixels at once as the processor takes, then what is left over.
void ShadeLevel(Pixel* pixel, Pixel* end, const Sampler& sampler, const Sampler::Rows& rows, std::int64_t u,
                std::int64_t uStep, Pixel tint) {
    ShadeInFours(pixel, end, rows, u, uStep, tint);
    ShadeInPairs(pixel, end, rows, u, uStep, tint);
    ShadeEach<true, true>(pixel, end, sampler, rows, u, 0, uStep, 0, tint);
}

// Where both rows of the texture that a level row reads are clear, run by run.
struct ClearRows {
    const std::uint64_t* top;
    const std::uint64_t* bottom;

    static constexpr int RunsPerWord = 64;

    bool IsClear(int run) const {
        const auto word = static_cast<std::size_t>(run / RunsPerWord);
        return ((top[word] & bottom[word]) >> (run % RunsPerWord) & 1) != 0;
    }

    // The last run from `run` on towards `lastRun`, `direction` at a time, before one that is not clear where `run` is,
    // or clear where it is not. A word of runs at a time, as most stretches are long.
    int LastAlike(int run, int lastRun, int direction) const {
        const bool isClear = IsClear(run);
        while (run != lastRun) {
            const int next = run + direction, bit = next % RunsPerWord;
            const auto word = static_cast<std::size_t>(next / RunsPerWord);
            const std::uint64_t differing = isClear ? ~(top[word] & bottom[word]) : top[word] & bottom[word];
            // Of the runs from `next` on to the end of its word that way, how many are alike, and how many there are.
            const int alike = direction > 0 ? std::countr_zero(differing >> bit)
                                            : std::countl_zero(differing << (RunsPerWord - 1 - bit));
            const int inWord = direction > 0 ? RunsPerWord - bit : bit + 1;
            const int reached = run + direction * std::min(alike, inWord);
            run = direction > 0 ? std::min(reached, lastRun) : std::max(reached, lastRun);
            if (alike < inWord) return run;
        }
        return run;
    }
};

int RunOf(std::int64_t u) {
    return static_cast<int>(u >> PixelShift) / ClearRuns::RunLength;
}

// How many positions from `u` on, `uStep` apart, lie short of the texture's column `edge`; or, where the steps go
// left, on it or past it.
std::int64_t PositionsBefore(std::int64_t u, std::int64_t uStep, int edge) {
    const std::int64_t at = std::int64_t{edge} << PixelShift;
    return uStep > 0 ? (at - 1 - u) / uStep + 1 : (u - at) / -uStep + 1;
}

// A pixel filtered from clear pixels alone stays as it was, so where the texture is clear a level row need not read
// it: the row is taken in stretches of runs that are all clear, passed over, or all not, shaded.
void ShadeAroundClear(Pixel* pixel, Pixel* end, const Sampler& sampler, const Sampler::Rows& rows,
                      const ClearRows& clear, std::int64_t u, std::int64_t uStep, Pixel tint) {
    const int direction = uStep < 0 ? -1 : 1;
    const int lastRun = RunOf(u + uStep * (end - pixel - 1));
    while (pixel < end) {
        const bool isClear = clear.IsClear(RunOf(u));
        const int run = clear.LastAlike(RunOf(u), lastRun, direction);
        const int edge = (direction > 0 ? run + 1 : run) * ClearRuns::RunLength;
        Pixel* stop = run == lastRun ? end : pixel + PositionsBefore(u, uStep, edge);
        if (!isClear) ShadeLevel(pixel, stop, sampler, rows, u, uStep, tint);
        u += uStep * (stop - pixel);
        pixel = stop;
    }
}

// A row's pixels, the fastest way that draws them alike.
template <bool IsInside, bool IsLevel>
void Shade(Pixel* pixel, Pixel* end, const Sampler& sampler, const ClearRuns* clear, std::int64_t u, std::int64_t v,
           std::int64_t uStep, std::int64_t vStep, Pixel tint) {
    const Sampler::Rows rows = sampler.RowsAt<IsInside>(static_cast<std::int32_t>(v >> ExtraBits));
    if constexpr (IsLevel && IsInside) {
        sampler.PrefetchRowAfter(rows, u >> ExtraBits, (u + uStep * (end - pixel)) >> ExtraBits);
        if (clear) {
            const int y = static_cast<int>(v >> PixelShift);
            ShadeAroundClear(pixel, end, sampler, rows, {clear->Row(y), clear->Row(y + 1)}, u, uStep, tint);
        } else {
            ShadeLevel(pixel, end, sampler, rows, u, uStep, tint);
        }
    } else {
        if constexpr (IsInside)
            ShadeTurnedInFours(pixel, end, {sampler.pixels, sampler.width}, u, v, uStep, vStep, tint);
        ShadeEach<IsInside, IsLevel>(pixel, end, sampler, rows, u, v, uStep, vStep, tint);
    }
}

// Along a row, the edge from `from` to `to` keeps the pixels whose centres lie inside: to its right in the target's
// view, where y runs down. `bias` takes in the centres that lie on it.
struct Edge {
    std::int64_t startX = 0, startY = 0, dx = 0, dy = 0, bias = 0;

    Edge() = default;
    Edge(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY)
        : startX(fromX), startY(fromY), dx(toX - fromX), dy(toY - fromY), bias(dy < 0 || (dy == 0 && dx > 0) ? 0 : 1) {}

    // Narrows [first, last) to the pixels of row `y` that lie inside.
    void Narrow(int y, int& first, int& last) const {
        const std::int64_t centreY = std::int64_t{y} * SubPixels + SubPixels / 2;
        // Inside where constant - step * x >= 0.
        const std::int64_t constant = dx * (centreY - startY) - dy * (SubPixels / 2 - startX) - bias;
        const std::int64_t step = dy * SubPixels;
        if (step == 0) {
            if (constant < 0) last = first;
        } else if (step > 0) {
            last = static_cast<int>(std::min<std::int64_t>(last, FloorDivide(constant, step) + 1));
        } else {
            first = static_cast<int>(std::max<std::int64_t>(first, -FloorDivide(constant, -step)));
        }
    }

    static std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
        const std::int64_t quotient = a / b;
        return quotient * b > a ? quotient - 1 : quotient;
    }
};

std::int64_t OnGrid(float position) {
    return std::llround(static_cast<double>(position) * SubPixels);
}

constexpr std::size_t MostCorners = 4;

// A polygon's corners on the grid, its edges, and the rows and columns of the target that it may cover.
struct Outline {
    std::size_t count = 0;
    std::int64_t x[MostCorners]{}, y[MostCorners]{};
    Edge edges[MostCorners];
    std::size_t edgeCount = 0;
    int left = 0, right = 0, top = 0, bottom = 0;

    std::int64_t TwiceAreaOf(std::size_t a, std::size_t b, std::size_t c) const {
        return (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]);
    }

    // Empty when it covers nothing inside `clip`.
    bool Set(std::span<const Vertex> corners, const Target& target, const PixelRect& clip) {
        count = std::min(corners.size(), MostCorners);
        if (count < 3) return false;
        for (std::size_t i = 0; i < count; ++i) x[i] = OnGrid(corners[i].x), y[i] = OnGrid(corners[i].y);
        std::int64_t twiceArea = 0;
        for (std::size_t i = 1; i + 1 < count; ++i) twiceArea += TwiceAreaOf(0, i, i + 1);
        if (twiceArea == 0) return false;
        // Edges that run the same way round whichever way the corners do; a corner given twice makes none.
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t from = i, to = (i + 1) % count;
            if (twiceArea < 0) std::swap(from, to);
            if (x[from] != x[to] || y[from] != y[to]) edges[edgeCount++] = Edge(x[from], y[from], x[to], y[to]);
        }
        const auto lowest = [&](const std::int64_t* of) { return *std::min_element(of, of + count) / SubPixels; };
        const auto highest = [&](const std::int64_t* of) { return *std::max_element(of, of + count) / SubPixels; };
        left = std::max({clip.x, 0, static_cast<int>(lowest(x)) - 1});
        right = std::min({clip.Right(), target.size.width, static_cast<int>(highest(x)) + 2});
        top = std::max({clip.y, 0, static_cast<int>(lowest(y)) - 1});
        bottom = std::min({clip.Bottom(), target.size.height, static_cast<int>(highest(y)) + 2});
        // An upright edge keeps the same columns in every row, so it narrows them here once rather than in each row.
        std::size_t slanted = 0;
        for (std::size_t i = 0; i < edgeCount; ++i) {
            if (edges[i].dx == 0) {
                edges[i].Narrow(top, left, right);
            } else {
                edges[slanted++] = edges[i];
            }
        }
        edgeCount = slanted;
        return left < right && top < bottom;
    }

    // The three corners that place a texture: the first three, unless others are spread much wider. Clipping can
    // leave two corners a hair apart, and a mapping worked out from those would divide by almost nothing.
    std::size_t FirstOfWidestThree() const {
        if (count < 4) return 0;
        const std::int64_t first = std::abs(TwiceAreaOf(0, 1, 2));
        std::size_t widest = 0;
        std::int64_t widestArea = first;
        for (std::size_t o = 1; o < count; ++o) {
            const std::int64_t area = std::abs(TwiceAreaOf(o, (o + 1) % count, (o + 2) % count));
            if (area > widestArea) widest = o, widestArea = area;
        }
        return widestArea > 2 * first ? widest : 0;
    }
};

// The texture's pixels change across the polygon as a plane does.
struct Plane {
    Sampler sampler{};
    const ClearRuns* clear = nullptr;
    double uAt0 = 0, vAt0 = 0, uPerX = 0, uPerY = 0, vPerX = 0, vPerY = 0;

    Plane(const Outline& outline, std::span<const Vertex> corners, const Bitmap& texture, const ClearRuns* clear)
        : sampler{reinterpret_cast<const Pixel*>(texture.bytes.data()), texture.size.width, texture.size.height},
          clear(clear) {
        const std::size_t o = outline.FirstOfWidestThree();
        const std::size_t p0 = o, p1 = (o + 1) % outline.count, p2 = (o + 2) % outline.count;
        const auto& x = outline.x;
        const auto& y = outline.y;
        const double x0 = static_cast<double>(x[p0]) / SubPixels, y0 = static_cast<double>(y[p0]) / SubPixels;
        const double dx1 = static_cast<double>(x[p1] - x[p0]) / SubPixels,
                     dy1 = static_cast<double>(y[p1] - y[p0]) / SubPixels;
        const double dx2 = static_cast<double>(x[p2] - x[p0]) / SubPixels,
                     dy2 = static_cast<double>(y[p2] - y[p0]) / SubPixels;
        const double determinant = dx1 * dy2 - dx2 * dy1;
        const auto plane = [&](float a, float b, float c, float size, double& atOrigin, double& perX, double& perY) {
            const double da = (static_cast<double>(b) - a) * size, db = (static_cast<double>(c) - a) * size;
            perX = (da * dy2 - db * dy1) / determinant;
            perY = (db * dx1 - da * dx2) / determinant;
            atOrigin = a * static_cast<double>(size) - perX * x0 - perY * y0 - 0.5;
        };
        const auto width = static_cast<float>(sampler.width), height = static_cast<float>(sampler.height);
        plane(corners[p0].u, corners[p1].u, corners[p2].u, width, uAt0, uPerX, uPerY);
        plane(corners[p0].v, corners[p1].v, corners[p2].v, height, vAt0, vPerX, vPerY);
    }

    // From the row's start, so that a pixel is drawn alike wherever the span around it begins.
    void Shade(Pixel* pixel, Pixel* end, int row, int first, Pixel color) const {
        const double centreY = row + 0.5;
        const std::int64_t uAtRow = Fixed(uAt0 + uPerX * 0.5 + uPerY * centreY), uStep = Fixed(uPerX);
        const std::int64_t vAtRow = Fixed(vAt0 + vPerX * 0.5 + vPerY * centreY), vStep = Fixed(vPerX);
        const std::int64_t u = uAtRow + uStep * first, v = vAtRow + vStep * first;
        const bool isInside = sampler.IsInside(u, v, uStep, vStep, static_cast<int>(end - pixel));
        if (isInside && vStep == 0) {
            Raster::Shade<true, true>(pixel, end, sampler, clear, u, v, uStep, vStep, color);
        } else if (isInside) {
            Raster::Shade<true, false>(pixel, end, sampler, clear, u, v, uStep, vStep, color);
        } else {
            Raster::Shade<false, false>(pixel, end, sampler, clear, u, v, uStep, vStep, color);
        }
    }
};

// Each row's span inside the outline, shaded by `shade(pixel, end, row, first)`.
template <class Shader>
void FillSpans(const Target& target, const Outline& outline, const Shader& shade) {
    for (int row = outline.top; row < outline.bottom; ++row) {
        int first = outline.left, last = outline.right;
        for (std::size_t i = 0; i < outline.edgeCount; ++i) outline.edges[i].Narrow(row, first, last);
        if (first >= last) continue;
        Pixel* pixel = target.Row(row) + first;
        shade(pixel, pixel + (last - first), row, first);
    }
}

}  // namespace

Pixel PixelOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    const std::uint8_t bytes[4] = {red, green, blue, alpha};
    Pixel pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

void Fill(const Target& target, const PixelRect& clip, std::span<const Vertex> corners, const Bitmap* texture,
          Pixel color, const ClearRuns* clear) {
    Outline outline;
    if (!outline.Set(corners, target, clip)) return;
    if (!texture) {
        FillSpans(target, outline, [color](Pixel* pixel, Pixel* end, int, int) {
            for (; pixel < end; ++pixel) *pixel = Over(*pixel, color);
        });
        return;
    }
    const Plane plane(outline, corners, *texture, clear);
    FillSpans(target, outline,
              [&](Pixel* pixel, Pixel* end, int row, int first) { plane.Shade(pixel, end, row, first, color); });
}

}  // namespace Tarnvale::Raster
