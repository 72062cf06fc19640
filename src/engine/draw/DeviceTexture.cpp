#include "engine/draw/DeviceTexture.h"

#include <SDL_opengl.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

constexpr int BytesPerPixel = 4;

// Further copies would blend neighbouring pictures into each other.
constexpr int ReducedCopies = 2;

// Down to half size the full texture filters well and is the sharpest; below, the copies take over.
constexpr float SharpnessBias = -1;

// Each pixel is the mean of four. A side of one pixel stays so.
Bitmap Halved(const Bitmap& full) {
    const auto [width, height] = full.size;
    Bitmap half{{std::max(1, width / 2), std::max(1, height / 2)}};
    half.bytes.resize(static_cast<std::size_t>(half.size.width * half.size.height * BytesPerPixel));
    const int right = width > 1 ? BytesPerPixel : 0;
    const int below = height > 1 ? width * BytesPerPixel : 0;
    std::uint8_t* to = half.bytes.data();
    for (int y = 0; y < half.size.height; ++y) {
        const std::uint8_t* from = full.bytes.data() + 2 * y * below;
        for (int x = 0; x < half.size.width; ++x, from += BytesPerPixel) {
            for (int channel = 0; channel < BytesPerPixel; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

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

// A texture drawn reduced is painted in one piece, from which its copies are made.
void DeviceTexture::CatchUp(const Texture& texture, bool isDrawnSmall) {
    if (!handle) return;
    for (; uploadedPieces < texture.PieceCount(); ++uploadedPieces) {
        const auto [x, y, bitmap] = texture.Paint(uploadedPieces);
        const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
        if (bitmap.bytes.empty()) continue;
        SDL_UpdateTexture(handle, &area, bitmap.bytes.data(), area.w * BytesPerPixel);
        if (hasReducedCopies) MakeReducedCopies(bitmap);
    }
    if (isDrawnSmall && texture.IsDrawnReduced() && !hasReducedCopies && uploadedPieces > 0) {
        MakeReducedCopies(texture.Paint(0).bitmap);
    }
}

std::int64_t DeviceTexture::Bytes() const {
    const std::int64_t full = std::int64_t{size.width} * size.height * BytesPerPixel;
    return hasReducedCopies ? full + full / 4 + full / 16 : full;
}

// SDL has no call for this, so it goes to OpenGL itself. OpenGL could also do the halving, but a driver may compile a
// program for it first, which keeps the first picture waiting.
void DeviceTexture::MakeReducedCopies(const Bitmap& whole) {
    auto* upload =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    auto* setPacking = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!upload || !setPacking || !set || SDL_GL_BindTexture(handle, nullptr, nullptr) != 0) return;

    setPacking(GL_UNPACK_ROW_LENGTH, 0);
    Bitmap copy;
    for (int level = 1; level <= ReducedCopies; ++level) {
        copy = Halved(level == 1 ? whole : copy);
        upload(GL_TEXTURE_2D, level, GL_RGBA8, copy.size.width, copy.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               copy.bytes.data());
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, ReducedCopies);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(handle);
    hasReducedCopies = true;
}

}  // namespace Tarnvale
