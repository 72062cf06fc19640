#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Polygon.h"

namespace Tarnvale {

class DrawList;
class Texture;
struct TextLayout;

// Draws a laid-out text, and keeps its quads from frame to frame.
//
// A text at rest is drawn pixel for pixel from glyphs of its exact size. While its size or scale changes it stretches
// glyphs of a few fixed sizes, so that a tween does not fill the atlas.
class TextMesh {
public:
    struct Look {
        Color color;
        Color outlineColor;
        float alpha = 1;
        int visibleCharacters = 0;
    };

    // Call it when the layout has changed.
    void Invalidate() { builtFor.reset(); }

    // `transform` carries the layout's box onto the canvas.
    void Draw(DrawList& list, const Affine& transform, const TextLayout& layout, const Look& look);

private:
    struct Recipe {
        float pixelSize = 0;
        int visibleCharacters = 0;
        int atlasGeneration = 0;

        bool operator==(const Recipe&) const = default;
    };

    // Patches in a row that share a sheet and a colour.
    struct Run {
        const Texture* sheet = nullptr;
        bool isOutline = false;
        std::optional<Color> color;
        std::size_t count = 0;
    };

    float ChoosePixelSize(float size, float scale, float pixelsPerUnit);
    void Build(const TextLayout& layout, const Recipe& recipe);
    void AddLetters(const TextLayout& layout, const Recipe& recipe, float outline);

    std::optional<Recipe> builtFor;
    std::vector<Patch> patches;  // in pixels
    std::vector<Run> runs;
    float lastShownSize = 0;
    int drawsAtThatSize = 0;
};

}  // namespace Tarnvale
