#include "engine/draw/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/draw/DeviceTexture.h"
#include "engine/draw/DrawList.h"

namespace Tarnvale {
namespace {

constexpr std::int64_t IdleFramesUntilRelease = 60 * 60;
constexpr std::int64_t TextureBudget = 96 << 20;

using Reduction = DeviceTexture::Reduction;

// A texture drawn at half its pixels per unit or less would show two or more of its pixels in each of the target's, and
// halved ones look the same for a quarter of the memory and the sampling; so at two thirds, with two thirds of its
// pixels on each side. The reduced pixels may be enlarged by a tenth, as in a window that fits a display 1080 pixels
// high (0.51 pixels per unit of the canvas, and pages of one pixel per unit halved): too little to soften them to the
// eye. A texture that would be enlarged more by either stays whole.
constexpr float MostEnlarged = 1.1f;

Reduction ReductionFor(const Texture& texture, float pixelsPerUnit) {
    if (!texture.IsDrawnReduced()) return DeviceTexture::Whole;
    for (const Reduction reduction : {DeviceTexture::Halved, DeviceTexture::TwoThirds}) {
        if (pixelsPerUnit <= MostEnlarged * texture.PixelsPerUnit() * reduction.Scale()) return reduction;
    }
    return DeviceTexture::Whole;
}

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool Overlaps(const std::array<Polygon::Corner, 4>& corners, const Rect& area) {
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const auto& [position, source] : corners) {
        left = std::min(left, position.x);
        right = std::max(right, position.x);
        top = std::min(top, position.y);
        bottom = std::max(bottom, position.y);
    }
    return left < area.Right() && area.x < right && top < area.Bottom() && area.y < bottom;
}

// Whether any quad shows more than two of the device's pixels in one of the target's, along either of its sides.
bool IsDrawnSmall(const DrawList::Batch& batch, const Affine& toPixels, Reduction reduction) {
    const float Density = 2 / reduction.Scale();
    const float scale = toPixels.xAxis.x;
    const auto length = [](Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); };
    for (const auto& [corners, color] : batch.quads) {
        for (const int side : {1, 3}) {
            const float pixels = length(corners[0].position, corners[side].position) * scale;
            if (length(corners[0].source, corners[side].source) > Density * pixels) return true;
        }
    }
    return false;
}

struct Resident {
    Resident(SDL_Renderer& device, const Texture& source, Reduction reduction) : texture(device, source, reduction) {}

    DeviceTexture texture;
    std::int64_t lastFrame = 0;
};

}  // namespace

struct Renderer::State {
    SDL_Renderer& device;
    std::map<std::uint64_t, Resident> residents;
    std::int64_t frame = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // One kept at another size than the canvas's scale asks for is loaded anew, so that none is drawn blurred.
    const DeviceTexture& Load(const DrawList::Batch& batch, const Affine& toPixels) {
        const Texture& texture = *batch.texture;
        const Reduction reduction = ReductionFor(texture, toPixels.xAxis.x);
        const auto kept = residents.find(texture.Id());
        if (kept != residents.end() && kept->second.texture.Reduced() != reduction) residents.erase(kept);
        const auto [entry, isNew] = residents.try_emplace(texture.Id(), device, texture, reduction);
        Resident& resident = entry->second;
        if (isNew) SDL_SetTextureBlendMode(resident.texture.Handle(), PremultipliedBlending());
        resident.texture.CatchUp(texture, IsDrawnSmall(batch, toPixels, reduction));
        resident.lastFrame = frame;
        return resident.texture;
    }

    // Only the quads that overlap `area`, or all with none.
    void Draw(const DrawList::Batch& batch, const Affine& toPixels, const Rect* area = nullptr) {
        SDL_Texture* handle = nullptr;
        Vec2 perPixel;
        if (batch.texture) {
            const DeviceTexture& texture = Load(batch, toPixels);
            handle = texture.Handle();
            if (!handle) return;
            perPixel = {1 / texture.Span().x, 1 / texture.Span().y};
        }

        vertices.clear();
        indices.clear();
        for (const auto& [corners, color] : batch.quads) {
            if (area && !Overlaps(corners, *area)) continue;
            for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
            for (const auto& [position, source] : corners) {
                const Vec2 pixel = toPixels(position);
                // SDL refuses the whole batch for a coordinate that rounding has put outside the texture.
                const SDL_FPoint onTexture{std::clamp(source.x * perPixel.x, 0.0f, 1.0f),
                                           std::clamp(source.y * perPixel.y, 0.0f, 1.0f)};
                vertices.push_back({{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, onTexture});
            }
        }
        if (vertices.empty()) return;
        SDL_RenderGeometry(&device, handle, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    std::int64_t TextureBytes() const {
        std::int64_t bytes = 0;
        for (const auto& [id, resident] : residents) bytes += resident.texture.Bytes();
        return bytes;
    }

    void ReleaseUnused() {
        while (!residents.empty()) {
            const auto oldest = std::min_element(residents.begin(), residents.end(), [](const auto& a, const auto& b) {
                return a.second.lastFrame < b.second.lastFrame;
            });
            const std::int64_t idleFrames = frame - oldest->second.lastFrame;
            if (idleFrames <= (TextureBytes() > TextureBudget ? 0 : IdleFramesUntilRelease)) return;
            residents.erase(oldest);
        }
    }
};

Renderer::Renderer(SDL_Renderer& device) : state(std::make_unique<State>(device)) {}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list, int left, int top) {
    ++state->frame;
    SDL_SetRenderDrawColor(&state->device, 0, 0, 0, 255);
    SDL_RenderClear(&state->device);
    SDL_SetRenderDrawBlendMode(&state->device, PremultipliedBlending());

    const float scale = list.PixelsPerUnit();
    const Affine toPixels{{scale, 0}, {0, scale}, {static_cast<float>(left), static_cast<float>(top)}};
    for (const DrawList::Batch& batch : list.Batches()) state->Draw(batch, toPixels);
    state->ReleaseUnused();
}

std::vector<PixelRect> Renderer::Redraw(const DrawList& list, std::span<const Rect> areas, int left, int top) {
    ++state->frame;
    const float scale = list.PixelsPerUnit();
    const Affine toPixels{{scale, 0}, {0, scale}, {static_cast<float>(left), static_cast<float>(top)}};
    std::vector<PixelRect> drawn;
    for (const Rect& area : areas) {
        // Whole pixels, so that each is drawn whole or not at all.
        const int x = Saturate(std::floor(area.x * scale)), y = Saturate(std::floor(area.y * scale));
        const PixelRect pixels{left + x, top + y, Saturate(std::ceil(area.Right() * scale)) - x,
                               Saturate(std::ceil(area.Bottom() * scale)) - y};
        const SDL_Rect clip{pixels.x, pixels.y, pixels.width, pixels.height};
        SDL_RenderSetClipRect(&state->device, &clip);
        SDL_SetRenderDrawBlendMode(&state->device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&state->device, 0, 0, 0, 255);
        SDL_RenderFillRect(&state->device, &clip);
        SDL_SetRenderDrawBlendMode(&state->device, PremultipliedBlending());
        for (const DrawList::Batch& batch : list.Batches()) state->Draw(batch, toPixels, &area);
        drawn.push_back(pixels);
    }
    SDL_RenderSetClipRect(&state->device, nullptr);
    state->ReleaseUnused();
    return drawn;
}

std::int64_t Renderer::TextureBytes() const {
    return state->TextureBytes();
}

}  // namespace Tarnvale
