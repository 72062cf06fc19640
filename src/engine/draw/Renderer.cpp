#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/draw/Backdrop.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/KeptTexture.h"

namespace Tarnvale {
namespace {

constexpr std::int64_t IdleFramesUntilRelease = 60 * 60;
constexpr std::int64_t TextureBudget = 96 << 20;

using Reduction = KeptTexture::Reduction;

// A texture drawn at half its pixels per unit or less would show two or more of its pixels in each of the target's, and
// halved ones look the same for a quarter of the memory and the sampling; so at two thirds, with two thirds of its
// pixels on each side. The reduced pixels may be enlarged by a tenth, as in a window that fits a display 1080 pixels
// high (0.51 pixels per unit of the canvas, and pages of one pixel per unit halved): too little to soften them to the
// eye. A texture that would be enlarged more by either stays whole.
constexpr float MostEnlarged = 1.1f;

Reduction ReductionFor(const Texture& texture, float pixelsPerUnit) {
    if (!texture.IsDrawnReduced()) return KeptTexture::Whole;
    for (const Reduction reduction : {KeptTexture::Halved, KeptTexture::TwoThirds}) {
        if (pixelsPerUnit <= MostEnlarged * texture.PixelsPerUnit() * reduction.Scale()) return reduction;
    }
    return KeptTexture::Whole;
}

float Length(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The most of the texture's pixels that one of the target's covers along either side of a quad.
float DensityOf(const DrawList::Quad& quad, float pixelsPerUnit) {
    const auto& corners = quad.corners;
    float density = 0;
    for (const int side : {1, 3}) {
        const float pixels = Length(corners[0].position, corners[side].position) * pixelsPerUnit;
        density = std::max(density, Length(corners[0].source, corners[side].source) / pixels);
    }
    return density;
}

// Whether any quad shows more than two of the kept pixels in one of the target's, along either of its sides.
bool IsDrawnSmall(const DrawList::Batch& batch, float pixelsPerUnit, Reduction reduction) {
    return std::any_of(batch.quads.begin(), batch.quads.end(), [&](const DrawList::Quad& quad) {
        return DensityOf(quad, pixelsPerUnit) * reduction.Scale() > 2;
    });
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

struct Resident {
    Resident(const Texture& source, Reduction reduction, Raster::Order order) : texture(source, reduction, order) {}

    KeptTexture texture;
    std::int64_t lastFrame = 0;
};

Rect UnitsOf(const PixelRect& pixels, float scale) {
    const auto units = [scale](int count) { return static_cast<float>(count) / scale; };
    return {units(pixels.x), units(pixels.y), units(pixels.width), units(pixels.height)};
}

void FillBlack(Bitmap& picture, const PixelRect& area) {
    for (int y = area.y; y < area.Bottom(); ++y) {
        auto* row = reinterpret_cast<Raster::Pixel*>(picture.bytes.data()) + y * picture.size.width;
        std::fill(row + area.x, row + area.Right(), Raster::PixelOf(0, 0, 0, 255));
    }
}

}  // namespace

struct Renderer::State {
    Raster::Order order;
    std::map<std::uint64_t, Resident> residents;
    std::int64_t frame = 0;
    Backdrop backdrop;

    // One kept at another size than the canvas's scale asks for is taken in anew, so that none is drawn blurred.
    const KeptTexture& Load(const DrawList::Batch& batch, float pixelsPerUnit) {
        const Texture& texture = *batch.texture;
        const Reduction reduction = ReductionFor(texture, pixelsPerUnit);
        const auto kept = residents.find(texture.Id());
        if (kept != residents.end() && kept->second.texture.Reduced() != reduction) residents.erase(kept);
        Resident& resident = residents.try_emplace(texture.Id(), texture, reduction, order).first->second;
        // Only one that has no reduced copies yet can want them.
        const bool mayWantCopies = texture.IsDrawnReduced() && resident.texture.Levels().size() == 1;
        resident.texture.CatchUp(texture, mayWantCopies && IsDrawnSmall(batch, pixelsPerUnit, reduction));
        resident.lastFrame = frame;
        return resident.texture;
    }

    // Only the quads that overlap `area`, inside `clip`.
    void Draw(const DrawList::Batch& batch, float pixelsPerUnit, const Rect& area, const PixelRect& clip,
              Bitmap& picture) {
        const KeptTexture* texture = batch.texture ? &Load(batch, pixelsPerUnit) : nullptr;
        const Vec2 span = texture ? texture->Span() : Vec2{1, 1};
        for (const auto& [corners, color] : batch.quads) {
            if (!Overlaps(corners, area)) continue;
            const Bitmap* level = nullptr;
            if (texture) {
                // Most textures have no smaller copies to choose from.
                const auto& levels = texture->Levels();
                const auto density = [&] {
                    return DensityOf({corners, color}, pixelsPerUnit) * texture->Reduced().Scale();
                };
                level = &levels[levels.size() > 1 ? static_cast<std::size_t>(texture->LevelFor(density())) : 0];
            }
            Raster::Vertex vertices[4];
            for (int i = 0; i < 4; ++i) {
                const auto& [position, source] = corners[static_cast<std::size_t>(i)];
                vertices[i] = {position.x * pixelsPerUnit, position.y * pixelsPerUnit,
                               std::clamp(source.x / span.x, 0.0f, 1.0f), std::clamp(source.y / span.y, 0.0f, 1.0f)};
            }
            const auto [first, second, third, alpha] = color;
            const Raster::Pixel pixel = order == Raster::Order::RedFirst ? Raster::PixelOf(first, second, third, alpha)
                                                                         : Raster::PixelOf(third, second, first, alpha);
            Raster::Fill(picture, clip, vertices, level, pixel);
        }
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

Renderer::Renderer(Raster::Order order) : state(std::make_unique<State>(order)) {}

Renderer::~Renderer() = default;

PixelSize Renderer::CanvasPixels(float pixelsPerUnit) {
    const Vec2 exact = DrawList::Canvas.Size() * pixelsPerUnit;
    return {Saturate(std::round(exact.x)), Saturate(std::round(exact.y))};
}

Bitmap Renderer::Render(const DrawList& list) {
    Bitmap picture;
    const Rect whole = DrawList::Canvas;
    Redraw(list, {&whole, 1}, picture);
    return picture;
}

std::vector<PixelRect> Renderer::Redraw(const DrawList& list, std::span<const Rect> areas, Bitmap& picture) {
    const PixelSize size = CanvasPixels(list.PixelsPerUnit());
    if (picture.size != size) {
        picture = {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width * size.height) * 4)};
        FillBlack(picture, {0, 0, size.width, size.height});
    }
    ++state->frame;
    const float scale = list.PixelsPerUnit();
    const auto batches = list.Batches();
    const std::size_t still = state->backdrop.Follow(list, size);
    std::vector<PixelRect> drawn;
    for (const Rect& area : areas) {
        // Whole pixels, so that each is drawn whole or not at all.
        const int x = std::max(0, Saturate(std::floor(area.x * scale)));
        const int y = std::max(0, Saturate(std::floor(area.y * scale)));
        const PixelRect pixels{x, y, std::min(size.width, Saturate(std::ceil(area.Right() * scale))) - x,
                               std::min(size.height, Saturate(std::ceil(area.Bottom() * scale))) - y};
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        if (still > 0) {
            state->backdrop.CopyInto(picture, pixels,
                                     [&](Bitmap& backdrop, const PixelRect& square, std::size_t depth) {
                                         const Rect part = UnitsOf(square, scale);
                                         FillBlack(backdrop, square);
                                         for (const DrawList::Batch& batch : batches.first(depth))
                                             state->Draw(batch, scale, part, square, backdrop);
                                     });
        } else {
            FillBlack(picture, pixels);
        }
        // The pixels reach past the area's edges, and so must the quads drawn in them.
        const Rect drawnArea = UnitsOf(pixels, scale);
        for (const DrawList::Batch& batch : batches.subspan(still)) {
            state->Draw(batch, scale, drawnArea, pixels, picture);
        }
        drawn.push_back(pixels);
    }
    state->ReleaseUnused();
    return drawn;
}

std::int64_t Renderer::TextureBytes() const {
    return state->TextureBytes();
}

}  // namespace Tarnvale
