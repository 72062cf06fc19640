#pragma once

#include <cstdint>

#include "engine/assets/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Tarnvale {

// A texture's pixels in the graphics device's memory, at full size or halved.
class DeviceTexture {
public:
    // Only a texture that may be drawn reduced can be halved. Halved, it keeps a quarter of the pixels, each the mean
    // of four, which look the same where the full ones would be drawn at two to one.
    DeviceTexture(SDL_Renderer& device, const Texture& texture, bool halves);
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture();

    // Uploads the pieces that `texture` has gained. A texture that may be drawn reduced gets its reduced copies only
    // once it is drawn at more than twice the density of the device's pixels: until then those filter alike, and the
    // copies would cost memory and time for nothing.
    void CatchUp(const Texture& texture, bool isDrawnSmall);

    // Null when the device refused the texture.
    SDL_Texture* Handle() const { return handle; }
    bool IsHalved() const { return isHalved; }

    // The texture's own pixels from side to side of the device's. Halving an odd side adds half a pixel, its edge
    // repeated, so that each device pixel still covers two of the texture's.
    PixelSize Span() const;
    std::int64_t Bytes() const;

private:
    Bitmap OnDevice(Bitmap painted) const;
    void MakeReducedCopies(const Bitmap& whole);
    int ReducedCopies() const;

    PixelSize size;  // the device's pixels
    bool isHalved;
    SDL_Texture* handle = nullptr;
    int uploadedPieces = 0;
    bool hasReducedCopies = false;
};

}  // namespace Tarnvale
