#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"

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
    void SavePng(const DrawList& list, const std::string& file);

    // What the lists rendered so far keep loaded.
    std::int64_t TextureBytes() const;

private:
    std::unique_ptr<Renderer> renderer;
};

}  // namespace Tarnvale
