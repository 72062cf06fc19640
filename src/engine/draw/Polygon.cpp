/*
 * Clips textured shapes while keeping each point tied to its place in the source pixels. An
 * upright patch is cropped directly by proportion; one that is turned becomes a polygon, whose
 * corners are moved and then cut by one line at a time. Transforming leaves the source positions
 * alone, so the picture turns with its corners.
 */
#include "engine/draw/Polygon.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace Tarnvale {

Patch Patch::Cropped(const Rect& bounds) const {
    const Rect kept = rect.Intersection(bounds);
    if (kept.IsEmpty()) return {};
    // Source pixels per unit of `rect`: 50 over a width of 100 give 0.5, so cropping 20 off the
    // left moves the source by 10.
    const Vec2 density{source.width / rect.width, source.height / rect.height};
    return {kept,
            {source.x + (kept.x - rect.x) * density.x, source.y + (kept.y - rect.y) * density.y, kept.width * density.x,
             kept.height * density.y}};
}

Polygon::Polygon(const Patch& patch) {
    const auto& [rect, source] = patch;
    corners[0] = {rect.TopLeft(), source.TopLeft()};
    corners[1] = {{rect.Right(), rect.y}, {source.Right(), source.y}};
    corners[2] = {{rect.Right(), rect.Bottom()}, {source.Right(), source.Bottom()}};
    corners[3] = {{rect.x, rect.Bottom()}, {source.x, source.Bottom()}};
}

Rect Polygon::Bounds() const {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Corner& corner : Corners()) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Polygon::Transform(const Affine& transform) {
    for (std::size_t i = 0; i < count; ++i) corners[i].position = transform(corners[i].position);
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    // Only the sign and ratios of these depths are used, so `normal` need not have length one.
    const auto depthOf = [&](const Corner& corner) {
        const Vec2 offset = corner.position - point;
        return offset.x * normal.x + offset.y * normal.y;
    };
    // The corners are rewritten in place below, so the walk round them reads from a copy.
    const Polygon whole = *this;
    const auto keep = [this](const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    };
    count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Corner& from = whole.corners[i];
        const Corner& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth >= 0) keep(from);
        // A corner exactly on the line has depth 0 and is kept above; the strict test adds no
        // second one there.
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give 3 / 4, so the new corner lies three quarters of the way
            // along.
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.position, to.position, t), Lerp(from.source, to.source, t)});
        }
    }
}

void Polygon::Crop(const Rect& bounds) {
    const Vec2 bottomRight{bounds.Right(), bounds.Bottom()};
    Cut(bounds.TopLeft(), {1, 0});
    Cut(bounds.TopLeft(), {0, 1});
    Cut(bottomRight, {-1, 0});
    Cut(bottomRight, {0, -1});
}

}  // namespace Tarnvale
