#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"

struct SDL_Texture;

namespace Tarnvale {

class DrawList;
class Renderer;

// Draws with no display, into an image of the canvas at the list's pixels per unit: 0.5 gives 540 x 960.
// The graphics context is made on first use. Every failure throws std::runtime_error.
class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();

    Bitmap Render(const DrawList& list);

    // Draws anew only `areas` of an image that it keeps from one call to the next, as a window does. The first call,
    // and any at another size, starts from black.
    Bitmap Redraw(const DrawList& list, std::span<const Rect> areas);
    void SavePng(const DrawList& list, const std::string& file);

    // What the lists rendered so far keep loaded.
    std::int64_t TextureBytes() const;

private:
    struct Kept;

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Kept> kept;
};

}  // namespace Tarnvale
