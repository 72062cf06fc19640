#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Damage.h"
#include "engine/draw/Renderer.h"

namespace Tarnvale {

class DrawList;

// Draws with no display, into an image of the canvas at the list's pixels per unit: 0.5 gives 540 x 960.
class OffscreenRenderer {
public:
    Bitmap Render(const DrawList& list) { return renderer.Render(list); }

    // Draws anew only `areas` of an image that it keeps from one call to the next, as a window does. The first call,
    // and any at another size, starts from black.
    const Bitmap& Redraw(const DrawList& list, std::span<const Rect> areas);
    // The same after moving the image kept as `changes` asks.
    const Bitmap& Redraw(const DrawList& list, const Damage::Changes& changes);

    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const DrawList& list, const std::string& file);

    // What the lists rendered so far keep loaded.
    std::int64_t TextureBytes() const { return renderer.TextureBytes(); }
    // Where the textures it keeps are clear, for a `Damage` that it draws for.
    const Tarnvale::Clearness& Clearness() const { return renderer; }

private:
    Renderer renderer;
    Bitmap kept;
};

}  // namespace Tarnvale
