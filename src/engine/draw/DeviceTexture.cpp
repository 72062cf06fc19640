#include "engine/draw/DeviceTexture.h"

#include <SDL_opengl.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

constexpr int BytesPerPixel = 4;

// Down to half size the full texture filters well and is the sharpest; below, the copies take over.
constexpr float SharpnessBias = -1;

PixelSize HalfSize(PixelSize full) {
    return {(full.width + 1) / 2, (full.height + 1) / 2};
}

// Each pixel is the mean of four; past an odd side, its edge stands in for the missing ones.
Bitmap Halved(const Bitmap& full, PixelSize half) {
    const auto [width, height] = full.size;
    Bitmap halved{half};
    halved.bytes.resize(static_cast<std::size_t>(half.width * half.height * BytesPerPixel));
    std::uint8_t* to = halved.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, height - 1);
        const int below = (std::min(2 * y + 1, height - 1) - top) * width * BytesPerPixel;
        const std::uint8_t* from = full.bytes.data() + top * width * BytesPerPixel;
        for (int x = 0; x < half.width; ++x, from += BytesPerPixel) {
            const int right = 2 * x + 1 < width ? BytesPerPixel : 0;
            for (int channel = 0; channel < BytesPerPixel; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return halved;
}

}  // namespace

DeviceTexture::DeviceTexture(SDL_Renderer& device, const Texture& texture, bool halves)
    : size(halves ? HalfSize(texture.Size()) : texture.Size()),
      isHalved(halves),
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

// A texture drawn reduced is painted in one piece, from which its halved pixels and its copies are made.
void DeviceTexture::CatchUp(const Texture& texture, bool isDrawnSmall) {
    if (!handle) return;
    for (; uploadedPieces < texture.PieceCount(); ++uploadedPieces) {
        auto [x, y, painted] = texture.Paint(uploadedPieces);
        if (painted.bytes.empty()) continue;
        const Bitmap bitmap = OnDevice(std::move(painted));
        const SDL_Rect area{isHalved ? x / 2 : x, isHalved ? y / 2 : y, bitmap.size.width, bitmap.size.height};
        SDL_UpdateTexture(handle, &area, bitmap.bytes.data(), area.w * BytesPerPixel);
        if (hasReducedCopies) MakeReducedCopies(bitmap);
    }
    if (isDrawnSmall && texture.IsDrawnReduced() && !hasReducedCopies && uploadedPieces > 0) {
        MakeReducedCopies(OnDevice(texture.Paint(0).bitmap));
    }
}

PixelSize DeviceTexture::Span() const {
    return isHalved ? PixelSize{2 * size.width, 2 * size.height} : size;
}

std::int64_t DeviceTexture::Bytes() const {
    const std::int64_t whole = std::int64_t{size.width} * size.height * BytesPerPixel;
    std::int64_t bytes = whole;
    for (int level = 1; hasReducedCopies && level <= ReducedCopies(); ++level) bytes += whole >> (2 * level);
    return bytes;
}

Bitmap DeviceTexture::OnDevice(Bitmap painted) const {
    return isHalved ? Halved(painted, HalfSize(painted.size)) : painted;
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
    for (int level = 1; level <= ReducedCopies(); ++level) {
        const Bitmap& larger = level == 1 ? whole : copy;
        copy = Halved(larger, {std::max(1, larger.size.width / 2), std::max(1, larger.size.height / 2)});
        upload(GL_TEXTURE_2D, level, GL_RGBA8, copy.size.width, copy.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               copy.bytes.data());
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(ReducedCopies()));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(handle);
    hasReducedCopies = true;
}

// The smallest copy is a quarter of the texture's size either way: smaller ones would blend neighbouring pictures
// into each other.
int DeviceTexture::ReducedCopies() const {
    return isHalved ? 1 : 2;
}

}  // namespace Tarnvale
