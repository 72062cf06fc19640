#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/draw/Polygon.h"
#include "engine/ui/Graphic.h"

namespace Tarnvale {

// Shows a picture, tinted by `color`, or a plain rectangle of that colour. A nine-slice picture keeps its borders.
class Image : public Graphic {
public:
    // Which part of the image `fillAmount` shows. `Radial` sweeps clockwise from the top.
    enum class Fill { FromLeft, FromRight, FromTop, FromBottom, Radial };

    // Shows nothing until it has a sprite.
    Image() = default;
    explicit Image(Sprite sprite) : sprite(sprite) {}
    explicit Image(std::string_view picturePath) : sprite(Sprite::Load(picturePath)) {}
    explicit Image(Color plainColor);

    // Fits the picture into the middle of the box instead of stretching it.
    bool keepsAspect = false;
    // The picture needs a grey twin.
    bool greyscale = false;
    // The size of a nine-slice's borders or of a tile, as a factor of how they are drawn.
    float detailScale = 1;

    // Repeats the picture; `textureOffset`, in tiles, scrolls it left and up.
    bool tiled = false;
    Vec2 textureOffset;

    // Drawn as clamped to 0..1. A nine-slice is shortened, so it keeps its rounded ends; any other picture is cut off.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    // Rectangles where the picture is opaque, as the rectangle that it is drawn in less these edges: whatever lies
    // wholly beneath one is not drawn while the image covers it whole, upright and unfaded. A nine-slice with rounded
    // corners takes two, one narrower and one shorter.
    std::vector<Edges> hides;

    // Where a slanted band of light stands on its way across, from 0 to 1. `Shine` moves it.
    std::optional<float> shine;

    // With none, the image shows nothing (or its plain colour, if it was made with one).
    void SetSprite(Sprite newSprite) { sprite = newSprite; }
    Sprite GetSprite() const { return sprite; }
    // Whether drawing it would paint anything.
    bool Paints() const { return (sprite || isPlain) && fillAmount > 0 && color.a > 0; }

    void Draw(DrawList& list, const Placement& placement) override;
    Vec2 PreferredSize(float availableWidth) override;

private:
    Rect FilledPart(const Rect& rect, Vec2 leastSize) const;
    void Cut(const Rect& rect);

    Sprite sprite;
    bool isPlain = false;
    std::vector<Patch> patches;
};

}  // namespace Tarnvale
