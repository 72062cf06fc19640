#include "engine/assets/Page.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

constexpr int SizeOffsetInPng = 16;

void Premultiply(std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

}  // namespace

PixelSize Page::Size() const {
    const SdlHandle<SDL_RWops, SDL_RWclose> png(SDL_RWFromFile(file.c_str(), "rb"));
    if (!png) return {};
    SDL_RWseek(png.get(), SizeOffsetInPng, RW_SEEK_SET);
    return {static_cast<int>(SDL_ReadBE32(png.get())), static_cast<int>(SDL_ReadBE32(png.get()))};
}

Texture::Piece Page::Paint(int) const {
    SdlSurface image(IMG_Load(file.c_str()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) {
        Log::Error("Cannot read the pictures in {}: {}", file, SDL_GetError());
        return {};
    }
    const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
    Piece piece{.bitmap = {{image->w, image->h}, {pixels, pixels + image->pitch * image->h}}};
    Premultiply(piece.bitmap.bytes);
    return piece;
}

}  // namespace Tarnvale
