/*
 * Turns rectangles, pictures and polygons into quads in canvas units, gathered in batches that
 * each hold one texture. A shape is transformed and cut to the clip, then `QuadsFor` picks the
 * earliest batch of its texture that keeps it above what already lies there. `Reset` starts a list
 * over, with the batches and the grid of topmost batches that this choice reads. `Hide` drops
 * quads gathered so far and records how many stay beneath, which holds because quads are added at
 * the end of a batch.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/draw/PictureCuts.h"
#include "engine/text/GlyphAtlas.h"

namespace Tarnvale {
namespace {

using Quad = DrawList::Quad;
using ColorBytes = std::array<std::uint8_t, 4>;

// Colour is multiplied by alpha before rounding: a channel of 0.5 at alpha 0.5 becomes 0.25 * 255
// + 0.5 = 64.25, so 64. Any blend but `Cover` stores an alpha of zero and keeps the colour, which
// premultiplied blending adds to what lies beneath.
ColorBytes Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) { return Saturate<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Cover ? 1 : 0)};
}

// Needs at least one patch, as it starts from the first; `AddPatches` turns empty spans away
// before it calls this.
Rect BoundsOf(std::span<const Patch> patches) {
    Vec2 low = patches.front().rect.TopLeft();
    Vec2 high = low;
    for (const auto& [rect, source] : patches) {
        low = {std::min(low.x, rect.x), std::min(low.y, rect.y)};
        high = {std::max(high.x, rect.Right()), std::max(high.y, rect.Bottom())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The corners go around from the top left, so the second and fourth are the neighbours of the
// first, which `Density` relies on.
Quad QuadOf(const Affine& transform, const Patch& patch, ColorBytes color) {
    const auto& [rect, source] = patch;
    return {{{{transform(rect.TopLeft()), source.TopLeft()},
              {transform({rect.Right(), rect.y}), {source.Right(), source.y}},
              {transform({rect.Right(), rect.Bottom()}), {source.Right(), source.Bottom()}},
              {transform({rect.x, rect.Bottom()}), {source.x, source.Bottom()}}}},
            color};
}

// A fan of quads; where a triangle is left over, its last corner counts twice.
void Append(std::vector<Quad>& quads, const Polygon& polygon, ColorBytes color) {
    // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three give none.
    const auto corners = polygon.Corners();
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        quads.push_back(
            {{corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]}, color});
    }
}

void AppendClipped(std::vector<Quad>& quads, const Affine& transform, std::span<const Patch> patches, const Rect& clip,
                   ColorBytes color) {
    // Without rotation or skew the clip is still a rectangle in the patches' own space, so each
    // patch can be cropped there and stays one quad. Otherwise the cut may leave more than four
    // corners, which takes a polygon. The inverse needs a transform that is not flat, which
    // `AddPatches` has made sure of.
    const bool isUpright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    if (isUpright) {
        const Rect localClip = transform.Inverse().Bounds(clip);
        for (const Patch& patch : patches) {
            const Patch visible = patch.Cropped(localClip);
            if (!visible.rect.IsEmpty()) quads.push_back(QuadOf(transform, visible, color));
        }
        return;
    }
    for (const Patch& patch : patches) {
        Polygon polygon(patch);
        polygon.Transform(transform);
        polygon.Crop(clip);
        Append(quads, polygon, color);
    }
}

// Half the sum of the corners' cross products, its sign dropped so that mirrored quads count
// alike. A corner that counts twice adds nothing.
double AreaOf(const Quad& quad) {
    double twice = 0;
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        const Vec2 a = quad.corners[i].position;
        const Vec2 b = quad.corners[(i + 1) % quad.corners.size()].position;
        twice += double{a.x} * b.y - double{b.x} * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

float DrawList::Quad::Density(float pixelsPerUnit) const {
    const auto length = [](Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); };
    float density = 0;
    for (const std::size_t side : {1, 3}) {
        const float pixels = length(corners[0].position, corners[side].position) * pixelsPerUnit;
        // Texture pixels to a pixel of the device: 100 of them across 50 give 2, and the denser
        // side decides. Where both lengths are zero the quotient is NaN, which `std::max` passes
        // over as its second argument.
        density = std::max(density, length(corners[0].source, corners[side].source) / pixels);
    }
    return density;
}

void DrawList::Reset(float newPixelsPerUnit) {
    pixelsPerUnit = newPixelsPerUnit;
    clip = Canvas;
    // The batches themselves stay, so that `QuadsFor` can use their memory again.
    batchCount = 0;
    topBatch = {};
    covers.clear();
    GlyphAtlas::Shared().Tidy();
}

void DrawList::AddRect(const Affine& transform, const Rect& rect, Color color) {
    const Patch patch{rect};
    AddPatches(transform, nullptr, {&patch, 1}, color);
}

void DrawList::AddPicture(const Affine& transform, const Rect& rect, const Picture& picture, Color tint, bool greyscale,
                          Blend blend) {
    const Region& pixels = picture.Pixels(greyscale);
    const Patch patch = PictureCuts::Stretched(picture, pixels.source, rect);
    AddPatches(transform, pixels.page, {&patch, 1}, tint, blend);
}

void DrawList::AddPatches(const Affine& transform, const Texture* texture, std::span<const Patch> patches, Color tint,
                          Blend blend) {
    // Written as a negation so that an alpha that is NaN is turned away too.
    if (patches.empty() || !(tint.a > 0) || transform.IsFlat()) return;
    const Rect bounds = transform.Bounds(BoundsOf(patches));
    if (bounds.IsEmpty() || clip.IsEmpty() || !bounds.Overlaps(clip)) return;

    const ColorBytes color = Premultiplied(tint, blend);
    if (Encloses(clip, bounds)) {
        std::vector<Quad>& quads = QuadsFor(texture, bounds);
        for (const Patch& patch : patches) quads.push_back(QuadOf(transform, patch, color));
    } else {
        // Just the visible part claims cells of the grid, or what is clipped away would push later
        // quads into later batches.
        AppendClipped(QuadsFor(texture, bounds.Intersection(clip)), transform, patches, clip, color);
    }
}

void DrawList::AddPolygon(const Affine& transform, const Texture* texture, Polygon polygon, Color tint, Blend blend) {
    if (!(tint.a > 0) || clip.IsEmpty()) return;
    polygon.Transform(transform);
    polygon.Crop(clip);
    if (!polygon.IsEmpty()) Append(QuadsFor(texture, polygon.Bounds()), polygon, Premultiplied(tint, blend));
}

// Quads wholly inside `rect` are gone for good, so what is added next has to cover it. Those that
// reach beyond it stay, counted as beneath the cover.
void DrawList::Hide(const Rect& rect) {
    if (rect.IsEmpty()) return;
    const auto isInside = [&rect](const Quad& quad) {
        return std::all_of(quad.corners.begin(), quad.corners.end(), [&rect](const Polygon::Corner& corner) {
            const auto [x, y] = corner.position;
            return x >= rect.x && x <= rect.Right() && y >= rect.y && y <= rect.Bottom();
        });
    };
    Cover cover{rect, std::vector<std::size_t>(batchCount)};
    std::vector<std::size_t> dropped;
    for (std::size_t b = 0; b < batchCount; ++b) {
        std::vector<Quad>& quads = batches[b].quads;
        dropped.clear();
        for (std::size_t q = 0; q < quads.size(); ++q) {
            if (isInside(quads[q])) {
                dropped.push_back(q);
            } else if (!dropped.empty()) {
                // Closes the gaps in place and keeps the order: once quad 1 is dropped, quad 2
                // moves to 1.
                quads[q - dropped.size()] = quads[q];
            }
        }
        quads.resize(quads.size() - dropped.size());
        cover.beneath[b] = quads.size();
        if (dropped.empty()) continue;
        // An earlier cover keeps beneath it those of its quads that stay.
        for (Cover& earlier : covers) {
            // This batch was begun after that cover, so nothing in it lies beneath.
            if (b >= earlier.beneath.size()) continue;
            std::size_t& beneath = earlier.beneath[b];
            // Takes off the dropped quads that lay below the old count: with 1, 4 and 6 dropped, a
            // count of 5 becomes 3.
            beneath -=
                static_cast<std::size_t>(std::lower_bound(dropped.begin(), dropped.end(), beneath) - dropped.begin());
        }
    }
    covers.push_back(std::move(cover));
}

double DrawList::PixelsFilled() const {
    double area = 0;
    for (const Batch& batch : Batches()) {
        for (const Quad& quad : batch.quads) area += AreaOf(quad);
    }
    // Scaled once for each direction. Quads that overlap count each time, as each is filled.
    return area * pixelsPerUnit * pixelsPerUnit;
}

std::vector<Quad>& DrawList::QuadsFor(const Texture* texture, const Rect& visibleBounds) {
    const auto cell = [](float position, int count) { return std::clamp(Saturate(position / CellSize), 0, count - 1); };
    const int left = cell(visibleBounds.x, Columns);
    const int right = cell(visibleBounds.Right(), Columns);
    const int top = cell(visibleBounds.y, Rows);
    const int bottom = cell(visibleBounds.Bottom(), Rows);

    std::int16_t covered = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) covered = std::max(covered, topBatch[row][column]);
    }

    // Joining a batch before `covered` would put the quad beneath what it should cover. With
    // texture A in batch 0 and B over it in batch 1, another A on top begins batch 2, while one in
    // untouched cells still joins batch 0.
    auto index = static_cast<std::size_t>(covered);
    while (index < batchCount && batches[index].texture != texture) ++index;
    if (index == batchCount) {
        if (++batchCount > batches.size()) batches.emplace_back();
        batches[index].texture = texture;
        batches[index].quads.clear();
    }

    // As `index` is at least `covered`, no cell goes back to an earlier batch.
    for (int row = top; row <= bottom; ++row) {
        std::fill_n(&topBatch[row][left], right - left + 1, static_cast<std::int16_t>(index));
    }
    return batches[index].quads;
}

}  // namespace Tarnvale
