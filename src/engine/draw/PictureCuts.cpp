/*
 * Pairs parts of a rectangle with the source pixels stretched over them. Nine-part cutting makes
 * the same cuts on both sides, so cells of equal row and column belong together. It does not limit
 * its border scale itself: one from `BorderScale` for the same size keeps the cuts from crossing.
 */
#include "engine/draw/PictureCuts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tarnvale::PictureCuts {
namespace {

// Where a length is cut into its two borders and its middle.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}

Rect CellOf(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

Patch Stretched(const Picture& picture, const Rect& source, const Rect& rect) {
    const Vec2 scale{rect.width / picture.size.x, rect.height / picture.size.y};
    const Rect& place = picture.place;
    return {{rect.x + place.x * scale.x, rect.y + place.y * scale.y, place.width * scale.x, place.height * scale.y},
            source};
}

float BorderScale(const Edges& slice, Vec2 size, float wanted) {
    // A side without borders sets no limit, which also avoids dividing by zero. Borders of 30 and
    // 30 on a length of 40 allow 40 / 60, about 0.67.
    const auto most = [wanted](float borders, float length) { return borders > 0 ? length / borders : wanted; };
    return std::min({wanted, most(slice.left + slice.right, size.x), most(slice.top + slice.bottom, size.y)});
}

void AddSliced(std::vector<Patch>& patches, const Picture& picture, const Rect& source, const Rect& rect,
               float borderScale) {
    const auto [left, top, right, bottom] = picture.slice.value_or(Edges{});
    // Slices are measured in the picture's own size: with 200 source pixels for a size of 100, a
    // border of 10 takes 20 pixels. `borderScale` changes only the target side.
    const Vec2 density{source.width / picture.size.x, source.height / picture.size.y};
    const auto xs = Cuts(rect.x, rect.width, left * borderScale, right * borderScale);
    const auto ys = Cuts(rect.y, rect.height, top * borderScale, bottom * borderScale);
    const auto sourceXs = Cuts(source.x, source.width, left * density.x, right * density.x);
    const auto sourceYs = Cuts(source.y, source.height, top * density.y, bottom * density.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = CellOf(xs, ys, column, row);
            if (!cell.IsEmpty()) patches.push_back({cell, CellOf(sourceXs, sourceYs, column, row)});
        }
    }
}

void AddTiled(std::vector<Patch>& patches, const Rect& source, const Rect& rect, Vec2 tileSize, Vec2 offset) {
    // Put this way round, the test refuses NaN too. A step of zero would never reach the far edge.
    if (!(tileSize.x >= 1 && tileSize.y >= 1)) return;
    // Whole tiles of offset change nothing: 2.25 and 0.25 both start a quarter tile to the left,
    // and -0.25 starts three quarters to the left.
    const Vec2 first =
        rect.TopLeft() - Vec2{offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)} * tileSize;
    for (float y = first.y; y < rect.Bottom(); y += tileSize.y) {
        for (float x = first.x; x < rect.Right(); x += tileSize.x) {
            const Patch tile = Patch{{x, y, tileSize.x, tileSize.y}, source}.Cropped(rect);
            if (!tile.rect.IsEmpty()) patches.push_back(tile);
        }
    }
}

Rect Fitted(Vec2 shape, const Rect& box) {
    // A 2 by 1 shape in a 100 by 100 box is scaled by min(50, 100), to 100 by 50.
    const Vec2 size = shape * std::min(box.width / shape.x, box.height / shape.y);
    const Vec2 corner = box.Center() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Tarnvale::PictureCuts
