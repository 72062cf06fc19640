#pragma once

#include <cstdint>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Tarnvale {

// A texture's pixels in the graphics device's memory, at full size or reduced.
class DeviceTexture {
public:
    // The device's pixels to so many of the texture's, along each side.
    struct Reduction {
        int kept = 1;
        int of = 1;

        constexpr bool operator==(const Reduction&) const = default;
        constexpr float Scale() const { return static_cast<float>(kept) / static_cast<float>(of); }
    };
    static constexpr Reduction Whole{1, 1}, TwoThirds{2, 3}, Halved{1, 2};

    // Only a texture that may be drawn reduced can be kept reduced. Each of its pixels is then the mean of the
    // texture's that it covers, which look the same where the full ones would be drawn as small.
    DeviceTexture(SDL_Renderer& device, const Texture& texture, Reduction reduction);
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture();

    // Uploads the pieces that `texture` has gained. A texture that may be drawn reduced gets its reduced copies only
    // once it is drawn at more than twice the density of the device's pixels: until then those filter alike, and the
    // copies would cost memory and time for nothing.
    void CatchUp(const Texture& texture, bool isDrawnSmall);

    // Null when the device refused the texture.
    SDL_Texture* Handle() const { return handle; }
    Reduction Reduced() const { return reduction; }

    // The texture's own pixels from side to side of the device's. Reducing a side that does not divide adds part of a
    // pixel, its edge repeated, so that each device pixel still covers as many of the texture's.
    Vec2 Span() const;
    std::int64_t Bytes() const;

private:
    Bitmap OnDevice(Bitmap painted) const;
    void MakeReducedCopies(const Bitmap& whole);
    int ReducedCopies() const;

    PixelSize size;  // the device's pixels
    Reduction reduction;
    SDL_Texture* handle = nullptr;
    int uploadedPieces = 0;
    bool hasReducedCopies = false;
};

}  // namespace Tarnvale
