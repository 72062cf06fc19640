/*
 * Turns a picture or a plain colour into patches and adds them to a draw list. Each draw fits the
 * rectangle, lets `Cut` refill `patches`, and then either sweeps them out as polygons or adds them
 * as they are, with the light on top. The surface merely views `patches`, so they must not change
 * between the cut and the last use of it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/PictureCuts.h"

namespace Tarnvale {
namespace {

// Very nearly of length one, so distances multiplied by it stay distances.
constexpr Vec2 ShineDirection{0.92f, 0.39f};
constexpr float ShineStrength = 0.22f;

// What an image draws, before any cut that is not upright.
struct Surface {
    DrawList& list;
    const Affine& transform;
    const Texture* texture;
    std::span<const Patch> patches;

    struct Line {
        Vec2 point;
        Vec2 normal;
    };

    // Keeps what lies on the side of each line to which its normal points, so the two normals of a
    // band face each other.
    void DrawBetween(Line first, Line second, Color color, Blend blend) const {
        for (const Patch& patch : patches) {
            Polygon polygon(patch);
            polygon.Cut(first.point, first.normal);
            polygon.Cut(second.point, second.normal);
            list.AddPolygon(transform, texture, polygon, color, blend);
        }
    }
};

// In halves, since two lines can cut out half a turn at most.
void DrawSweep(const Surface& surface, Vec2 center, float turns, Color color) {
    // The normal of the edge at that turn, pointing clockwise: at 0 it is (1, 0), which keeps the
    // right half. For 0.75 turns the first pass draws that half, and the second the quarter from
    // the bottom round to the left.
    const auto clockwiseOf = [](float turn) {
        return Vec2{std::cos(Radians(360 * turn)), std::sin(Radians(360 * turn))};
    };
    for (const float start : {0.0f, 0.5f}) {
        if (turns <= start) return;
        surface.DrawBetween({center, clockwiseOf(start)}, {center, -clockwiseOf(std::min(turns, start + 0.5f))}, color,
                            Blend::Cover);
    }
}

// Adds the picture to itself, so the light keeps to its shape and leaves its dark outline dark.
void DrawShine(const Surface& surface, const Rect& rect, float progress, float alpha) {
    const float reach = std::clamp(0.25f * std::min(rect.width, rect.height), 12.0f, 60.0f);
    // How far the rectangle reaches along the light's direction, from its top left corner to its
    // bottom right one.
    const float length = rect.width * ShineDirection.x + rect.height * ShineDirection.y;
    // At 0 the band lies just before the first corner and at 1 just past the last, so it neither
    // pops in nor out.
    const Vec2 middle = rect.TopLeft() + ShineDirection * Lerp(-reach, length + reach, progress);
    // The narrow band falls inside the wide one, so the middle is lit twice and the light is
    // softer at its edges.
    for (const float halfWidth : {reach, reach / 2}) {
        const Vec2 half = ShineDirection * halfWidth;
        surface.DrawBetween({middle - half, ShineDirection}, {middle + half, -ShineDirection},
                            Colors::White.WithAlpha(ShineStrength * alpha), Blend::Add);
    }
}

// The weights add up to one, so white stays white and a grey keeps its brightness.
Color Greyed(Color color) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {brightness, brightness, brightness, color.a};
}

}  // namespace

Image::Image(Color plainColor) : isPlain(true) {
    color = plainColor;
}

void Image::Draw(DrawList& list, const Placement& placement) {
    Rect rect{0, 0, placement.size.x, placement.size.y};
    const float amount = Clamp01(fillAmount);
    if (!(sprite || isPlain) || rect.IsEmpty() || amount == 0 || color.a <= 0) return;
    if (sprite && keepsAspect) rect = PictureCuts::Fitted(sprite->size, rect);
    Cut(rect);

    // The page is asked for with the same `greyscale` as the source rectangle in `Cut`, so that
    // the two belong together.
    const Surface surface{list, placement.toCanvas, sprite ? sprite->Pixels(greyscale).page : nullptr, patches};
    const Color tint = (greyscale ? Greyed(color) : color).WithAlpha(color.a * placement.alpha);
    // `FilledPart` leaves a radial fill whole, so the patches are still uncropped here and the
    // sweep does all the cutting.
    if (fill == Fill::Radial && amount < 1) {
        DrawSweep(surface, rect.Center(), amount, tint);
        return;
    }
    const Affine& toCanvas = placement.toCanvas;
    // Hiding works with upright rectangles. The bounds of a turned one would take in corners that
    // the image does not cover.
    const bool isUpright = toCanvas.xAxis.y == 0 && toCanvas.yAxis.x == 0;
    if (tint.a >= 1 && amount == 1 && isUpright) {
        for (const Edges& edges : hides) {
            // Edges that meet or cross, in a box smaller than they were meant for, leave nothing opaque for sure.
            const Rect opaque = rect.Inset(edges);
            // Outside the clip the image paints nothing, so it can hide nothing there either.
            if (opaque.width > 0 && opaque.height > 0) list.Hide(toCanvas.Bounds(opaque).Intersection(list.Clip()));
        }
    }
    list.AddPatches(placement.toCanvas, surface.texture, patches, tint);
    if (shine) DrawShine(surface, rect, *shine, tint.a);
}

Vec2 Image::PreferredSize(float) {
    return sprite ? sprite->size : Vec2{};
}

// What remains of `rect` at the current fill, but no smaller than `leastSize` as far as `rect`
// itself allows. With a width of 200, an amount of 0.25 and a least width of 60, max(50, 60)
// remain, so `FromLeft` takes 140 off the right.
Rect Image::FilledPart(const Rect& rect, Vec2 leastSize) const {
    const Vec2 filled = rect.Size() * Clamp01(fillAmount);
    const Vec2 empty{std::max(0.0f, rect.width - std::max(filled.x, leastSize.x)),
                     std::max(0.0f, rect.height - std::max(filled.y, leastSize.y))};
    switch (fill) {
        case Fill::FromLeft: return rect.Inset({.right = empty.x});
        case Fill::FromRight: return rect.Inset({.left = empty.x});
        case Fill::FromTop: return rect.Inset({.bottom = empty.y});
        case Fill::FromBottom: return rect.Inset({.top = empty.y});
        case Fill::Radial: break;
    }
    return rect;
}

void Image::Cut(const Rect& rect) {
    patches.clear();
    const Rect source = sprite ? sprite->Pixels(greyscale).source : Rect{};
    if (!sprite) {
        patches.push_back({rect});
    } else if (tiled) {
        PictureCuts::AddTiled(patches, source, rect, sprite->size * detailScale, textureOffset);
    } else if (sprite->slice && !keepsAspect) {
        // Once it is as short as its two ends, a bar is cut off like any picture instead of being squashed.
        const float scale = PictureCuts::BorderScale(*sprite->slice, rect.Size(), detailScale);
        const auto [left, top, right, bottom] = *sprite->slice;
        // The borders limit how short the slices get; the crop below does the rest. A bar 200 wide
        // with ends of 30 is sliced at a width of 60 when the amount is 0.1, and then cropped to
        // 20.
        PictureCuts::AddSliced(patches, *sprite, source, FilledPart(rect, Vec2{left + right, top + bottom} * scale),
                               scale);
    } else {
        patches.push_back(PictureCuts::Stretched(*sprite, source, rect));
    }

    if (fillAmount >= 1) return;
    // No least size this time: this is the exact part to show. A nine-slice longer than its ends
    // already has this size and loses nothing.
    const Rect filled = FilledPart(rect, {});
    for (Patch& patch : patches) patch = patch.Cropped(filled);
    // Patches wholly outside the filled part have come out empty.
    std::erase_if(patches, [](const Patch& patch) { return patch.rect.IsEmpty(); });
}

}  // namespace Tarnvale
