#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"

struct SDL_Renderer;

namespace Tarnvale {

class DrawList;

// Whole pixels of a target, from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Rasterises draw lists with OpenGL. A texture is loaded when first drawn, and released when it has not been drawn
// for a long while or when newer ones need its memory, as they do after a change of scene.
class Renderer {
public:
    // The device must outlive the renderer.
    explicit Renderer(SDL_Renderer& device);
    ~Renderer();

    // Clears the device's target to black and draws the canvas with its top left at that pixel.
    void Render(const DrawList& list, int left = 0, int top = 0);

    // Draws anew only what lies inside `areas` of the canvas, and leaves the rest of the target as it was. The canvas
    // has its top left at that pixel. Answers the pixels drawn.
    std::vector<PixelRect> Redraw(const DrawList& list, std::span<const Rect> areas, int left = 0, int top = 0);

    std::int64_t TextureBytes() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Tarnvale
