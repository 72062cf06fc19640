#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "engine/draw/Renderer.h"

namespace Tarnvale {

// Copies parts of a window's back buffer to the screen, where the window system and the graphics driver can. The
// back buffer is then never swapped, so it keeps what was drawn on it: a frame draws only what changed, straight into
// it, and only that reaches the screen. A driver that draws in software pays for every pixel that it copies, and a
// whole window's worth of them costs more than what a few moving things changed.
class PartialPresent {
public:
    // None where the window is not on X, or its OpenGL cannot copy part of a buffer.
    static std::unique_ptr<PartialPresent> For(SDL_Window& window);

    // In pixels from the window's top left. What was drawn before is finished first.
    void Copy(std::span<const PixelRect> areas) const;

private:
    using CopySubBuffer = void(void* display, unsigned long drawable, int x, int y, int width, int height);

    PartialPresent(SDL_Window& window, void* display, unsigned long drawable, CopySubBuffer* copy)
        : window(window), display(display), drawable(drawable), copy(copy) {}

    SDL_Window& window;
    void* display;
    unsigned long drawable;
    CopySubBuffer* copy;
};

}  // namespace Tarnvale
