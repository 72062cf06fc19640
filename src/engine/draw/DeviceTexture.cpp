#include "engine/draw/DeviceTexture.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

constexpr int BytesPerPixel = 4;

// Down to half size the full texture filters well and is the sharpest; below, the copies take over.
constexpr float SharpnessBias = -1;

using Reduction = DeviceTexture::Reduction;

int Reduce(int side, Reduction reduction) {
    return (side * reduction.kept + reduction.of - 1) / reduction.of;
}

PixelSize ReducedSize(PixelSize full, Reduction reduction) {
    return {Reduce(full.width, reduction), Reduce(full.height, reduction)};
}

// Each of the `reduced` pixels is the mean of the `full` ones that it covers, in part or whole; past the last of a
// side, its edge stands in for the missing ones. Measured in parts of pixels, `kept` to a full pixel and `of` to a
// reduced one, so that every weight is whole.
Bitmap Shrunk(const Bitmap& full, PixelSize reduced, Reduction reduction) {
    const auto [kept, of] = reduction;
    // Each reduced pixel along a side: the full pixels that it covers, and how much of each.
    const auto weights = [&](int reducedSide, int fullSide) {
        std::vector<std::vector<std::pair<int, int>>> covered(static_cast<std::size_t>(reducedSide));
        for (int to = 0; to < reducedSide; ++to) {
            const int start = to * of, end = start + of;
            for (int from = start / kept; from * kept < end; ++from) {
                const int overlap = std::min(end, (from + 1) * kept) - std::max(start, from * kept);
                covered[static_cast<std::size_t>(to)].emplace_back(std::min(from, fullSide - 1), overlap);
            }
        }
        return covered;
    };
    const auto across = weights(reduced.width, full.size.width), down = weights(reduced.height, full.size.height);

    // Along the rows first, then down the columns.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(reduced.width * full.size.height * BytesPerPixel));
    for (int y = 0; y < full.size.height; ++y) {
        const std::uint8_t* from = full.bytes.data() + y * full.size.width * BytesPerPixel;
        std::uint32_t* to = rows.data() + y * reduced.width * BytesPerPixel;
        for (const auto& covered : across) {
            for (int channel = 0; channel < BytesPerPixel; ++channel, ++to) {
                for (const auto& [x, weight] : covered)
                    *to += static_cast<std::uint32_t>(weight * from[x * BytesPerPixel + channel]);
            }
        }
    }
    Bitmap result{reduced};
    result.bytes.resize(static_cast<std::size_t>(reduced.width * reduced.height * BytesPerPixel));
    const auto total = static_cast<std::uint32_t>(of * of);
    std::uint8_t* to = result.bytes.data();
    for (const auto& covered : down) {
        for (int x = 0; x < reduced.width * BytesPerPixel; ++x) {
            std::uint32_t sum = 0;
            for (const auto& [y, weight] : covered)
                sum += static_cast<std::uint32_t>(weight) *
                       rows[static_cast<std::size_t>(y * reduced.width * BytesPerPixel + x)];
            *to++ = static_cast<std::uint8_t>((sum + total / 2) / total);
        }
    }
    return result;
}

}  // namespace

DeviceTexture::DeviceTexture(SDL_Renderer& device, const Texture& texture, Reduction reduction)
    : size(ReducedSize(texture.Size(), reduction)),
      reduction(reduction),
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

// A texture drawn reduced is painted in one piece, from which its reduced pixels and its copies are made.
void DeviceTexture::CatchUp(const Texture& texture, bool isDrawnSmall) {
    if (!handle) return;
    for (; uploadedPieces < texture.PieceCount(); ++uploadedPieces) {
        auto [x, y, painted] = texture.Paint(uploadedPieces);
        if (painted.bytes.empty()) continue;
        const Bitmap bitmap = OnDevice(std::move(painted));
        const SDL_Rect area{x * reduction.kept / reduction.of, y * reduction.kept / reduction.of, bitmap.size.width,
                            bitmap.size.height};
        SDL_UpdateTexture(handle, &area, bitmap.bytes.data(), area.w * BytesPerPixel);
        if (hasReducedCopies) MakeReducedCopies(bitmap);
    }
    if (isDrawnSmall && texture.IsDrawnReduced() && !hasReducedCopies && uploadedPieces > 0) {
        MakeReducedCopies(OnDevice(texture.Paint(0).bitmap));
    }
}

Vec2 DeviceTexture::Span() const {
    return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} * (1 / reduction.Scale());
}

std::int64_t DeviceTexture::Bytes() const {
    const std::int64_t whole = std::int64_t{size.width} * size.height * BytesPerPixel;
    std::int64_t bytes = whole;
    for (int level = 1; hasReducedCopies && level <= ReducedCopies(); ++level) bytes += whole >> (2 * level);
    return bytes;
}

Bitmap DeviceTexture::OnDevice(Bitmap painted) const {
    return reduction == Whole ? painted : Shrunk(painted, ReducedSize(painted.size, reduction), reduction);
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
        copy = Shrunk(larger, {std::max(1, larger.size.width / 2), std::max(1, larger.size.height / 2)}, Halved);
        upload(GL_TEXTURE_2D, level, GL_RGBA8, copy.size.width, copy.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               copy.bytes.data());
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(ReducedCopies()));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(handle);
    hasReducedCopies = true;
}

// The smallest copy is a quarter of the texture's size, or a third when it is kept reduced: smaller ones would blend
// neighbouring pictures into each other.
int DeviceTexture::ReducedCopies() const {
    return reduction == Whole ? 2 : 1;
}

}  // namespace Tarnvale
