#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Polygon.h"
#include "engine/scene/Anchor.h"

namespace Tarnvale {

// Whether a colour covers what lies under it, or adds its light to it.
enum class Blend { Cover, Add };

// What one frame shows, as quads in batches of one texture each. Building it needs no graphics context.
//
// Later things cover earlier ones. Clipping is done here, and a quad joins the earliest batch of its texture that
// keeps it above all it overlaps, so a screen takes a few draw calls however its texts and pictures alternate.
class DrawList {
public:
    static constexpr Rect Canvas{0, 0, CanvasSize.x, CanvasSize.y};

    struct Quad {
        std::array<Polygon::Corner, 4> corners;  // canvas units, and pixels of the texture
        std::array<std::uint8_t, 4> color;       // premultiplied

        // The most of its texture's pixels that one of the target's covers along either side, at `pixelsPerUnit`.
        float Density(float pixelsPerUnit) const;
    };

    struct Batch {
        const Texture* texture = nullptr;  // none for plain colour
        std::vector<Quad> quads;
    };

    // A rectangle that something opaque covers, and what lay beneath it: of each batch, the quads before `beneath`.
    struct Cover {
        Rect rect;
        std::vector<std::size_t> beneath;

        bool IsOver(std::size_t batch, std::size_t quad) const {
            return batch < beneath.size() && quad < beneath[batch];
        }
    };

    explicit DrawList(float pixelsPerUnit = 1) : pixelsPerUnit(pixelsPerUnit) {}

    // Empties the list for another frame, and keeps its memory. Any other list is out of date after this: its glyphs
    // may be gone.
    void Reset(float newPixelsPerUnit);
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // What is added from now on shows only inside this rectangle of the canvas.
    void SetClip(const Rect& rect) { clip = rect.Intersection(Canvas); }
    const Rect& Clip() const { return clip; }

    void AddRect(const Affine& transform, const Rect& rect, Color color);

    // Stretches the picture's whole size over `rect`; a part lands where it lies in its drawing.
    void AddPicture(const Affine& transform, const Rect& rect, const Picture& picture, Color tint = {},
                    bool greyscale = false, Blend blend = Blend::Cover);

    // Neighbouring patches, such as the glyphs of a text, are cheaper together than one by one.
    void AddPatches(const Affine& transform, const Texture* texture, std::span<const Patch> patches, Color tint,
                    Blend blend = Blend::Cover);
    void AddPolygon(const Affine& transform, const Texture* texture, Polygon polygon, Color tint,
                    Blend blend = Blend::Cover);

    // Drops what has been added so far and lies wholly inside `rect`, which something opaque is about to cover, and
    // keeps the cover: what lies partly beneath it need not be drawn again there when it changes.
    void Hide(const Rect& rect);
    std::span<const Cover> Covers() const { return covers; }

    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    int DrawCalls() const { return static_cast<int>(batchCount); }

    // The pixels that drawing the whole list fills, counting each time that one is filled again.
    double PixelsFilled() const;

private:
    static constexpr int CellSize = 30;
    static constexpr int Columns = static_cast<int>(Canvas.width) / CellSize;
    static constexpr int Rows = static_cast<int>(Canvas.height) / CellSize;

    std::vector<Quad>& QuadsFor(const Texture* texture, const Rect& visibleBounds);

    float pixelsPerUnit;
    Rect clip = Canvas;
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<Cover> covers;
    // For each cell of the canvas, the last batch that draws there.
    std::array<std::array<std::int16_t, Columns>, Rows> topBatch{};
};

}  // namespace Tarnvale
