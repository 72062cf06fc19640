#include "engine/draw/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace Tarnvale::Raster {
namespace {

// Corners are placed on a grid of this many steps to a pixel, where the edge tests are exact.
constexpr int SubPixels = 256;
// Texture positions are whole numbers with this many bits of fraction, of which filtering weighs by the top eight.
constexpr int FractionBits = 16;
// Positions move along a row with this many more, so that steps add up exactly.
constexpr int ExtraBits = 16;

std::int64_t Fixed(double position) {
    return static_cast<std::int64_t>(
        std::floor(position * static_cast<double>(std::int64_t{1} << (FractionBits + ExtraBits))));
}

constexpr int AlphaShift = std::endian::native == std::endian::little ? 24 : 0;

// A pixel spread over four lanes of sixteen bits, one for each byte, so that all four take part in one product.
using Lanes = std::uint64_t;
constexpr Lanes LowBytes = 0x00FF00FF00FF00FF;
constexpr Lanes Halves = 0x0080008000800080;

Lanes Spread(Pixel pixel) {
    return (pixel & 0x00FF00FF) | (Lanes{pixel & 0xFF00FF00} << 24);
}

Pixel Gathered(Lanes lanes) {
    return static_cast<Pixel>((lanes & 0x00FF00FF) | ((lanes >> 24) & 0xFF00FF00));
}

// Each lane times `factor` / 255, rounded: `factor` is at most 255.
Lanes Scaled(Lanes lanes, std::uint32_t factor) {
    const Lanes product = lanes * factor + Halves;
    return ((product + ((product >> 8) & LowBytes)) >> 8) & LowBytes;
}

// Each lane of the sum of two stops at 255.
Lanes SaturatedSum(Lanes a, Lanes b) {
    const Lanes sum = a + b;
    const Lanes over = sum & 0x0100010001000100;
    return (sum | (over - (over >> 8))) & LowBytes;
}

// What is under shows through by one less the alpha of what covers it; light added with no alpha stops at white.
Pixel Over(Pixel under, Pixel over) {
    const std::uint32_t alpha = (over >> AlphaShift) & 0xFF;
    if (alpha == 255) return over;
    return Gathered(SaturatedSum(Spread(over), Scaled(Spread(under), 255 - alpha)));
}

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

    // At `u`, `v` in pixels of the texture, with the fraction that `FractionBits` gives, less half a pixel. The four
    // nearest pixels are weighed by the top eight bits of the fraction. With `IsInside`, all four lie on the texture;
    // else the edge's pixels stand in for those past it.
    template <bool IsInside>
    Pixel At(std::int32_t u, std::int32_t v) const {
        const int x = u >> FractionBits, y = v >> FractionBits;
        const Pixel *top, *bottom;
        int left, right;
        if constexpr (IsInside) {
            top = pixels + y * width;
            bottom = top + width;
            left = x;
            right = x + 1;
        } else {
            top = pixels + std::clamp(y, 0, height - 1) * width;
            bottom = pixels + std::clamp(y + 1, 0, height - 1) * width;
            left = std::clamp(x, 0, width - 1);
            right = std::clamp(x + 1, 0, width - 1);
        }
        const Pixel a = top[left], b = top[right], c = bottom[left], d = bottom[right];
        if (a == b && a == c && a == d) return a;
        const auto across = static_cast<std::uint32_t>((u >> (FractionBits - 8)) & 0xFF);
        const auto down = static_cast<std::uint32_t>((v >> (FractionBits - 8)) & 0xFF);
        // Weights of 256 in all, so that the sum of each lane stays inside it.
        const std::uint32_t both = (across * down + 128) >> 8;
        const Lanes sum = Spread(a) * (256 - across - down + both) + Spread(b) * (across - both) +
                          Spread(c) * (down - both) + Spread(d) * both;
        return Gathered(((sum + Halves) >> 8) & LowBytes);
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

template <bool IsInside>
void Shade(Pixel* pixel, Pixel* end, const Sampler& sampler, std::int64_t u, std::int64_t v, std::int64_t uStep,
           std::int64_t vStep, Pixel tint) {
    const bool isWhite = tint == 0xFFFFFFFF;
    for (; pixel < end; ++pixel, u += uStep, v += vStep) {
        Pixel texel =
            sampler.At<IsInside>(static_cast<std::int32_t>(u >> ExtraBits), static_cast<std::int32_t>(v >> ExtraBits));
        if (texel == 0) continue;
        if (!isWhite) texel = Tinted(texel, tint);
        *pixel = Over(*pixel, texel);
    }
}

// Along a row, the edge from `from` to `to` keeps the pixels whose centres lie inside: to its right in the target's
// view, where y runs down. `bias` takes in the centres that lie on it.
struct Edge {
    std::int64_t startX, startY, dx, dy, bias;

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

}  // namespace

Pixel PixelOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    const std::uint8_t bytes[4] = {red, green, blue, alpha};
    Pixel pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

void Fill(Bitmap& target, const PixelRect& clip, const Vertex (&corners)[3], const Bitmap* texture, Pixel color) {
    std::int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) x[i] = OnGrid(corners[i].x), y[i] = OnGrid(corners[i].y);
    std::int64_t twiceArea = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (twiceArea == 0) return;
    int order[3] = {0, 1, 2};
    if (twiceArea < 0) std::swap(order[1], order[2]);
    const Edge edges[3] = {Edge(x[order[0]], y[order[0]], x[order[1]], y[order[1]]),
                           Edge(x[order[1]], y[order[1]], x[order[2]], y[order[2]]),
                           Edge(x[order[2]], y[order[2]], x[order[0]], y[order[0]])};

    const PixelRect bounds{0, 0, target.size.width, target.size.height};
    const int left = std::max({clip.x, bounds.x, static_cast<int>(*std::min_element(x, x + 3) / SubPixels) - 1});
    const int right =
        std::min({clip.Right(), bounds.Right(), static_cast<int>(*std::max_element(x, x + 3) / SubPixels) + 2});
    const int top = std::max({clip.y, bounds.y, static_cast<int>(*std::min_element(y, y + 3) / SubPixels) - 1});
    const int bottom =
        std::min({clip.Bottom(), bounds.Bottom(), static_cast<int>(*std::max_element(y, y + 3) / SubPixels) + 2});
    if (left >= right || top >= bottom) return;

    // The texture's pixels change across the triangle as a plane does.
    Sampler sampler{};
    double uAt0 = 0, vAt0 = 0, uPerX = 0, uPerY = 0, vPerX = 0, vPerY = 0;
    if (texture) {
        sampler = {reinterpret_cast<const Pixel*>(texture->bytes.data()), texture->size.width, texture->size.height};
        const double x0 = static_cast<double>(x[0]) / SubPixels, y0 = static_cast<double>(y[0]) / SubPixels;
        const double dx1 = static_cast<double>(x[1] - x[0]) / SubPixels,
                     dy1 = static_cast<double>(y[1] - y[0]) / SubPixels;
        const double dx2 = static_cast<double>(x[2] - x[0]) / SubPixels,
                     dy2 = static_cast<double>(y[2] - y[0]) / SubPixels;
        const double determinant = dx1 * dy2 - dx2 * dy1;
        const auto plane = [&](float a, float b, float c, float size, double& atOrigin, double& perX, double& perY) {
            const double da = (static_cast<double>(b) - a) * size, db = (static_cast<double>(c) - a) * size;
            perX = (da * dy2 - db * dy1) / determinant;
            perY = (db * dx1 - da * dx2) / determinant;
            atOrigin = a * static_cast<double>(size) - perX * x0 - perY * y0 - 0.5;
        };
        const auto width = static_cast<float>(sampler.width), height = static_cast<float>(sampler.height);
        plane(corners[0].u, corners[1].u, corners[2].u, width, uAt0, uPerX, uPerY);
        plane(corners[0].v, corners[1].v, corners[2].v, height, vAt0, vPerX, vPerY);
    }

    for (int row = top; row < bottom; ++row) {
        int first = left, last = right;
        for (const Edge& edge : edges) edge.Narrow(row, first, last);
        if (first >= last) continue;
        auto* pixel = reinterpret_cast<Pixel*>(target.bytes.data()) + row * target.size.width + first;
        Pixel* const end = pixel + (last - first);
        if (!texture) {
            for (; pixel < end; ++pixel) *pixel = Over(*pixel, color);
            continue;
        }
        // From the row's start, so that a pixel is drawn alike wherever the span around it begins.
        const double centreY = row + 0.5;
        const std::int64_t uAtRow = Fixed(uAt0 + uPerX * 0.5 + uPerY * centreY), uStep = Fixed(uPerX);
        const std::int64_t vAtRow = Fixed(vAt0 + vPerX * 0.5 + vPerY * centreY), vStep = Fixed(vPerX);
        const std::int64_t u = uAtRow + uStep * first, v = vAtRow + vStep * first;
        if (sampler.IsInside(u, v, uStep, vStep, last - first)) {
            Shade<true>(pixel, end, sampler, u, v, uStep, vStep, color);
        } else {
            Shade<false>(pixel, end, sampler, u, v, uStep, vStep, color);
        }
    }
}

}  // namespace Tarnvale::Raster
