#pragma once

#include <cstdint>

#include "engine/assets/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Tarnvale {

// A texture's pixels in the graphics device's memory.
class DeviceTexture {
public:
    DeviceTexture(SDL_Renderer& device, const Texture& texture);
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture();

    // Uploads the pieces that `texture` has gained. A texture that may be drawn reduced gets its reduced copies only
    // once it is drawn at more than twice its pixels' density: until then the full pixels filter alike, and the copies
    // would cost memory and time for nothing.
    void CatchUp(const Texture& texture, bool isDrawnSmall);

    // Null when the device refused the texture.
    SDL_Texture* Handle() const { return handle; }
    PixelSize Size() const { return size; }
    std::int64_t Bytes() const;

private:
    void MakeReducedCopies(const Bitmap& whole);

    PixelSize size;
    SDL_Texture* handle = nullptr;
    int uploadedPieces = 0;
    bool hasReducedCopies = false;
};

}  // namespace Tarnvale
