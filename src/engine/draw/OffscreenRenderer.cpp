#include "engine/draw/OffscreenRenderer.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sdl.h"

// The leak checker asks for this. The software graphics driver leaks a little with every shader.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so";
}

namespace Tarnvale {
namespace {

// One for the process, and never closed: graphics drivers are slow to load and leak when they are unloaded.
SDL_Renderer& SharedDevice() {
    static const auto* device = new GraphicsDevice(GraphicsDevice::Offscreen);
    return device->Handle();
}

}  // namespace

OffscreenRenderer::OffscreenRenderer() = default;
OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::Render(const DrawList& list) {
    SDL_Renderer* device = &SharedDevice();
    if (!renderer) renderer = std::make_unique<Renderer>(*device);

    const Vec2 exact = DrawList::Canvas.Size() * list.PixelsPerUnit();
    const PixelSize size{Saturate(std::round(exact.x)), Saturate(std::round(exact.y))};
    const SdlHandle<SDL_Texture, SDL_DestroyTexture> target(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!target || SDL_SetRenderTarget(device, target.get()) != 0) throw SdlFailure("Cannot make an image to draw on");
    renderer->Render(list);

    Bitmap image{size, std::vector<std::uint8_t>(size.width * size.height * 4)};
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(), size.width * 4) != 0) {
        throw SdlFailure("Cannot read the drawn image");
    }
    return image;
}

void OffscreenRenderer::SavePng(const DrawList& list, const std::string& file) {
    auto [size, bytes] = Render(list);
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), size.width, size.height, 32,
                                                                size.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlFailure("Cannot write " + file);
}

std::int64_t OffscreenRenderer::TextureBytes() const {
    return renderer ? renderer->TextureBytes() : 0;
}

}  // namespace Tarnvale
