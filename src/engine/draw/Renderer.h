#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Clearness.h"
#include "engine/draw/Raster.h"

namespace Tarnvale {

class DrawList;

using Raster::PixelRect;

// Rasterises draw lists on the processor, into a picture of the canvas. A texture is taken in when first drawn, and
// let go when it has not been drawn for a long while, when newer ones need its memory, or soon after a change of scene
// that does not draw it.
class Renderer final : public Clearness {
public:
    // Its pictures have their bytes in that order. It draws on so many threads at once, its caller's among them, and
    // the pixels are the same whatever their number.
    explicit Renderer(Raster::Order order = Raster::Order::RedFirst, int threads = 1);
    ~Renderer();

    // The picture of the whole canvas at so many pixels per unit: 0.5 gives 540 x 960.
    static PixelSize CanvasPixels(float pixelsPerUnit);

    // A new picture, on black.
    Bitmap Render(const DrawList& list);

    // Draws anew only what lies inside `areas` of the canvas, and leaves the rest of `picture` as it was. A picture of
    // another size than the list's starts anew, black. Answers the pixels drawn.
    std::vector<PixelRect> Redraw(const DrawList& list, std::span<const Rect> areas, Bitmap& picture);
    // The same into pixels kept elsewhere, such as a window's surface, of the list's size.
    std::vector<PixelRect> Redraw(const DrawList& list, std::span<const Rect> areas, const Raster::Target& picture);

    // Moves the pixels of `picture` `x` to the right and `y` down. Those that it uncovers keep what they showed, to be
    // drawn again.
    static void Move(const Raster::Target& picture, int x, int y);

    std::int64_t TextureBytes() const;

    // The lists from now on show another scene. The textures that none of its first lists draws are let go after
    // those: a scene seldom shows what the one before it did, as the map never shows the title's.
    void BeginScene();
    static constexpr std::int64_t SceneSettlingLists = 60;

    // Of the textures as the last list drawn took them in.
    bool IsClear(const Drawing& drawing, const Rect& area) const override;

    // Whether the next frames must be drawn soon, as when they follow the player. Those that need not be are shared
    // among the threads only when they are large, which costs less processor.
    void SetHurried(bool hurried);

private:
    struct State;

    std::unique_ptr<State> state;
    bool isHurried = true;
};

}  // namespace Tarnvale
