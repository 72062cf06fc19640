/*
 * Works out the whole-pixel box of a glyph at a given size, outline and pen offset, and paints it
 * as a white bitmap of just that box. Paint takes the font's coverage at a multiple of the size,
 * centres it on a canvas, swells it if there is an outline, and averages it down. Box and Paint
 * start from the same scaled ink, which keeps the pixels in line with the box.
 */
#include "engine/text/GlyphImage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

using Coverage = Font::Coverage;

constexpr float Border = 1.25f;

int Round(float value) {
    return Saturate(std::round(value));
}

Rect InkOf(const GlyphImage& image) {
    const Rect& ink = image.glyph->ink;
    return {ink.x * image.size + image.offset, ink.y * image.size, ink.width * image.size, ink.height * image.size};
}

// Copies the ink onto an empty canvas so that their centres meet: ink 6 wide around x = 10 starts
// at column 7. The loop bounds leave out what would fall outside the canvas.
Coverage Centered(const Coverage& ink, PixelSize size, Vec2 center) {
    Coverage result{size, std::vector<std::uint8_t>(size.width * size.height)};
    const int left = Round(center.x - static_cast<float>(ink.size.width) / 2);
    const int top = Round(center.y - static_cast<float>(ink.size.height) / 2);
    for (int y = std::max(0, -top); y < std::min(ink.size.height, size.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(ink.size.width, size.width - left); ++x) {
            result.values[(top + y) * size.width + left + x] = ink.values[y * ink.size.width + x];
        }
    }
    return result;
}

// For each pixel, how far the nearest ink of its row is, up to `limit`.
std::vector<int> DistancesAlongRows(const Coverage& coverage, int limit) {
    // The first pass carries distances rightwards, the second leftwards. With ink only in the
    // third of five pixels and a limit of 5, the row goes from 5 5 0 1 2 to 2 1 0 1 2.
    std::vector<int> distances(coverage.values.size());
    const int width = coverage.size.width;
    for (int start = 0; start < width * coverage.size.height; start += width) {
        int distance = limit;
        for (int i = start; i < start + width; ++i) {
            distances[i] = distance = coverage.values[i] >= 128 ? 0 : std::min(distance + 1, limit);
        }
        for (int i = start + width - 2; i >= start; --i) distances[i] = std::min(distances[i], distances[i + 1] + 1);
    }
    return distances;
}

// Covers all that lies within `radius` of the ink. Stroking the glyph's contour would leave holes in small counters.
void Swell(Coverage& coverage, float radius) {
    const auto [width, height] = coverage.size;
    // Coverage ends at radius + 1, so distances cut off at this reach count as none anyway.
    const int reach = Round(radius) + 2;
    // Holds all that the loops need from the old values, which lets them overwrite the coverage in
    // place.
    const std::vector<int> across = DistancesAlongRows(coverage, reach);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int nearest = reach * reach;
            // Compares squared distances and stops once the row step alone is no nearer. Past an
            // edge the edge row is read again, which cannot win, since it was already met at its
            // true, smaller distance.
            for (int dy = 0; dy * dy < nearest; ++dy) {
                const int dx =
                    std::min(across[std::max(y - dy, 0) * width + x], across[std::min(y + dy, height - 1) * width + x]);
                nearest = std::min(nearest, dx * dx + dy * dy);
            }
            // With a radius of 3, a distance of 3 is fully covered, 3.6 gets 0.4 and 4 gets
            // nothing, which smooths the rim.
            const float covered = Clamp01(radius + 1 - std::sqrt(nearest));
            coverage.values[y * width + x] = Saturate<std::uint8_t>(255 * covered);
        }
    }
}

Bitmap ReduceToWhite(const Coverage& fine, int factor) {
    Bitmap bitmap{.size = {fine.size.width / factor, fine.size.height / factor}};
    for (int top = 0; top < fine.size.height; top += factor) {
        for (int left = 0; left < fine.size.width; left += factor) {
            int sum = 0;
            for (int y = top; y < top + factor; ++y) {
                for (int x = left; x < left + factor; ++x) sum += fine.values[y * fine.size.width + x];
            }
            // All four bytes get the mean, which is white already multiplied by its alpha.
            bitmap.bytes.insert(bitmap.bytes.end(), 4, static_cast<std::uint8_t>(sum / (factor * factor)));
        }
    }
    return bitmap;
}

}  // namespace

Rect GlyphImage::Box() const {
    // A negative inset grows the box. Without an outline, ink from 0.4 to 9.6 grows to -0.85 and
    // 10.85, and rounds outwards to -1 and 11.
    const Rect ink = InkOf(*this).Inset(Edges::All(-outline - Border));
    const Vec2 corner{std::floor(ink.x), std::floor(ink.y)};
    return {corner.x, corner.y, std::ceil(ink.Right()) - corner.x, std::ceil(ink.Bottom()) - corner.y};
}

// Fonts paint in whole pixels only; painting larger and reducing gives fractions of sizes and places.
Bitmap GlyphImage::Paint() const {
    // Small glyphs need finer steps: size 20 is painted at 80, size 40 at 120, size 100 at 200.
    const int factor = size < 32 ? 4 : size < 64 ? 3 : 2;
    const auto scale = static_cast<float>(factor);
    const Rect box = Box();
    // The font's coverage is cut to its ink and has lost its place; the centre of the measured ink
    // restores it, fractions included.
    Coverage fine = Centered(glyph->font->Paint(glyph->code, std::max(1, Round(size * scale))),
                             {Round(box.width) * factor, Round(box.height) * factor},
                             (InkOf(*this).Center() - box.TopLeft()) * scale);
    if (outline > 0) Swell(fine, outline * scale);
    return ReduceToWhite(fine, factor);
}

}  // namespace Tarnvale
