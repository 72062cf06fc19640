/*
 * Keeps an image between calls so that only changed areas need drawing, and writes a freshly
 * rendered list out as a PNG.
 */
#include "engine/draw/OffscreenRenderer.h"

#include <SDL_image.h>

#include "engine/draw/Sdl.h"

namespace Tarnvale {

const Bitmap& OffscreenRenderer::Redraw(const DrawList& list, std::span<const Rect> areas) {
    renderer.Redraw(list, areas, kept);
    return kept;
}

const Bitmap& OffscreenRenderer::Redraw(const DrawList& list, const Damage::Changes& changes) {
    // A kept image of another size is not moved, since its pixels do not match the list's canvas.
    if (kept.size == Renderer::CanvasPixels(list.PixelsPerUnit())) {
        Renderer::Move(Raster::TargetOf(kept), changes.move.x, changes.move.y);
    }
    return Redraw(list, changes.areas);
}

void OffscreenRenderer::SavePng(const DrawList& list, const std::string& file) {
    auto [size, bytes] = Render(list);
    // The surface only borrows `bytes`, which are declared before it and so outlive it.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), size.width, size.height, 32,
                                                                size.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlFailure("Cannot write " + file);
}

}  // namespace Tarnvale
