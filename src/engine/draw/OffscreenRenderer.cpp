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

using Target = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

PixelSize CanvasPixels(const DrawList& list) {
    const Vec2 exact = DrawList::Canvas.Size() * list.PixelsPerUnit();
    return {Saturate(std::round(exact.x)), Saturate(std::round(exact.y))};
}

Target MakeTarget(SDL_Renderer& device, PixelSize size) {
    Target target(
        SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!target) throw SdlFailure("Cannot make an image to draw on");
    return target;
}

Bitmap ReadPixels(SDL_Renderer& device, PixelSize size) {
    Bitmap image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width * size.height * 4))};
    if (SDL_RenderReadPixels(&device, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(), size.width * 4) != 0) {
        throw SdlFailure("Cannot read the drawn image");
    }
    return image;
}

}  // namespace

struct OffscreenRenderer::Kept {
    PixelSize size;
    Target target;
};

OffscreenRenderer::OffscreenRenderer() = default;
OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::Render(const DrawList& list) {
    SDL_Renderer& device = SharedDevice();
    if (!renderer) renderer = std::make_unique<Renderer>(device);

    const PixelSize size = CanvasPixels(list);
    const Target target = MakeTarget(device, size);
    if (SDL_SetRenderTarget(&device, target.get()) != 0) throw SdlFailure("Cannot draw on an image");
    renderer->Render(list);
    return ReadPixels(device, size);
}

Bitmap OffscreenRenderer::Redraw(const DrawList& list, std::span<const Rect> areas) {
    SDL_Renderer& device = SharedDevice();
    if (!renderer) renderer = std::make_unique<Renderer>(device);

    const PixelSize size = CanvasPixels(list);
    if (!kept || kept->size != size) {
        kept = std::make_unique<Kept>(size, MakeTarget(device, size));
        if (SDL_SetRenderTarget(&device, kept->target.get()) != 0) throw SdlFailure("Cannot draw on an image");
        SDL_SetRenderDrawColor(&device, 0, 0, 0, 255);
        SDL_RenderClear(&device);
    }
    if (SDL_SetRenderTarget(&device, kept->target.get()) != 0) throw SdlFailure("Cannot draw on an image");
    renderer->Redraw(list, areas);
    return ReadPixels(device, size);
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
