#include "engine/draw/DeviceTexture.h"

#include <SDL_opengl.h>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

constexpr int BytesPerPixel = 4;

// Further copies would blend neighbouring pictures into each other.
constexpr int ReducedCopies = 2;

// Down to half size the full texture filters well and is the sharpest; below, the copies take over.
constexpr float SharpnessBias = -1;

}  // namespace

DeviceTexture::DeviceTexture(SDL_Renderer& device, const Texture& texture)
    : size(texture.Size()),
      handle(SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height)) {
    if (!handle) {
        Log::Error("Cannot make a texture of {} x {} pixels: {}", size.width, size.height, SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
}

DeviceTexture::~DeviceTexture() {
    if (handle) SDL_DestroyTexture(handle);
}

void DeviceTexture::CatchUp(const Texture& texture) {
    if (!handle || uploadedPieces == texture.PieceCount()) return;
    for (; uploadedPieces < texture.PieceCount(); ++uploadedPieces) {
        const auto [x, y, bitmap] = texture.Paint(uploadedPieces);
        const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
        if (!bitmap.bytes.empty()) SDL_UpdateTexture(handle, &area, bitmap.bytes.data(), area.w * BytesPerPixel);
    }
    if (texture.IsDrawnReduced()) MakeReducedCopies();
}

std::int64_t DeviceTexture::Bytes() const {
    const std::int64_t full = std::int64_t{size.width} * size.height * BytesPerPixel;
    return hasReducedCopies ? full + full / 4 + full / 16 : full;
}

// SDL has no call for this, so it goes to OpenGL itself.
void DeviceTexture::MakeReducedCopies() {
    auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(handle, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, ReducedCopies);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(handle);
    hasReducedCopies = true;
}

}  // namespace Tarnvale
