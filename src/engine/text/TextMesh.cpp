/*
 * Turns a layout into textured patches and draws them with the current colours. Draw picks a pixel
 * size, rebuilds the patches only if the recipe differs from the one they were built for, and then
 * sends them out run by run. Patches are in pixels of the chosen size and are scaled back to units
 * on drawing, while pictures go straight through the transform. Colours and alpha stay out of the
 * recipe, so a fade rebuilds nothing.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Tarnvale {
namespace {

// Counted in draws, not in seconds.
constexpr int DrawsUntilAtRest = 10;
constexpr float MostStretch = 1.25f;

// Below this many pixels, letters placed on whole pixels look unevenly spaced.
constexpr float SmallSize = 32;

bool IsNear(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

// Carries the mesh's pixels onto the canvas; where they are the window's size, exactly onto the window's pixels.
Affine FromPixels(const Affine& transform, float unitsPerPixel, float pixelsPerUnit) {
    Affine result{transform.xAxis * unitsPerPixel, transform.yAxis * unitsPerPixel, transform.origin};
    // Under a visible rotation or stretch these are not 1, and the origin stays unrounded so that
    // movement remains smooth.
    if (IsNear(result.xAxis.x * pixelsPerUnit, 1) && IsNear(result.yAxis.y * pixelsPerUnit, 1)) {
        const Vec2 pixel = result.origin * pixelsPerUnit;
        result.origin = Vec2{std::round(pixel.x), std::round(pixel.y)} * (1 / pixelsPerUnit);
    }
    return result;
}

}  // namespace

void TextMesh::Draw(DrawList& list, const Affine& transform, const TextLayout& layout, const Look& look) {
    const float scale = std::max(transform.xAxis.Length(), transform.yAxis.Length());
    if (!(layout.size > 0 && scale > 0)) return;

    // The atlas generation is part of the recipe, so patches found under an earlier one are not
    // drawn again.
    const Recipe recipe{std::min(ChoosePixelSize(layout.size, scale, list.PixelsPerUnit()), GlyphAtlas::LargestSize),
                        look.visibleCharacters, GlyphAtlas::Shared().Generation()};
    // After Invalidate `builtFor` is empty, which differs from every recipe.
    if (builtFor != recipe) Build(layout, recipe);

    const Affine fromPixels = FromPixels(transform, layout.size / recipe.pixelSize, list.PixelsPerUnit());
    const float alpha = look.color.a * look.alpha;
    std::span<const Patch> rest = patches;
    for (const Run& run : runs) {
        // `alpha` already holds the look colour's own alpha, so that is set to 1 here lest it
        // count twice.
        const Color color = run.isOutline ? look.outlineColor : run.color.value_or(look.color.WithAlpha(1));
        list.AddPatches(fromPixels, run.sheet, rest.first(run.count), color.WithAlpha(color.a * alpha));
        // The runs cover the patches in order and without gaps.
        rest = rest.subspan(run.count);
    }
    for (const auto& [index, sprite, rect] : layout.pictures) {
        if (index < look.visibleCharacters) list.AddPicture(transform, rect, *sprite, Colors::White.WithAlpha(alpha));
    }
}

float TextMesh::ChoosePixelSize(float size, float scale, float pixelsPerUnit) {
    const float shownSize = size * scale * pixelsPerUnit;
    if (!IsNear(shownSize, lastShownSize)) {
        lastShownSize = shownSize;
        drawsAtThatSize = 0;
    }
    // The eleventh draw at one size gets here. The stored size is returned rather than the new
    // one, so a drift too small for IsNear does not force a rebuild.
    if (drawsAtThatSize == DrawsUntilAtRest) return lastShownSize;
    ++drawsAtThatSize;

    // A slight change of scale, such as a button's pulse, stretches the glyphs of the unscaled
    // size.
    if (size == std::floor(size) && scale <= MostStretch) return size * pixelsPerUnit;
    // Rounds up to the next half power of two, from 8 on: 8, 11.3, 16, 22.6, 32, 45.3. A shown
    // size of 40 gets 45.3.
    return std::exp2(std::ceil(2 * std::log2(std::max(shownSize, 8.0f))) / 2);
}

void TextMesh::Build(const TextLayout& layout, const Recipe& recipe) {
    builtFor = recipe;
    patches.clear();
    runs.clear();
    // Outlines first, so that none covers a neighbouring letter.
    const float outline = std::round(4 * layout.outline * recipe.pixelSize / layout.size) / 4;
    // The width is rounded to quarter pixels, which limits the variants in the atlas. Below an
    // eighth of a pixel it becomes 0 and is left out.
    if (outline > 0) AddLetters(layout, recipe, outline);
    AddLetters(layout, recipe, 0);
}

void TextMesh::AddLetters(const TextLayout& layout, const Recipe& recipe, float outline) {
    const float stepsPerPixel = recipe.pixelSize < SmallSize ? 2 : 1;
    for (const TextLayout::Letter& letter : layout.letters) {
        if (letter.index >= recipe.visibleCharacters) break;
        const Vec2 pen = letter.pen * (recipe.pixelSize / layout.size);
        // Small text may stand on half pixels: 10.3 becomes 10.5, of which 0.5 selects the glyph's
        // variant in the atlas and 10 moves the patch.
        const float x = std::round(pen.x * stepsPerPixel) / stepsPerPixel;
        const auto& entry = GlyphAtlas::Shared().Find({letter.glyph, recipe.pixelSize, outline, x - std::floor(x)});

        Patch& patch = patches.emplace_back(entry.patch);
        patch.rect.x += std::floor(x);
        patch.rect.y += std::round(pen.y);

        const bool isOutline = outline > 0;
        // Only the last run is extended, never an earlier one, as runs must follow the order of
        // the patches.
        const bool continuesRun = !runs.empty() && runs.back().sheet == entry.sheet &&
                                  runs.back().isOutline == isOutline && runs.back().color == letter.color;
        if (!continuesRun) runs.push_back({entry.sheet, isOutline, letter.color});
        ++runs.back().count;
    }
}

}  // namespace Tarnvale
