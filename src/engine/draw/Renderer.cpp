#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/base/Workers.h"
#include "engine/draw/Backdrop.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/KeptTexture.h"

namespace Tarnvale {
namespace {

constexpr std::int64_t IdleFramesUntilRelease = 60 * 60;
constexpr std::int64_t TextureBudget = 96 << 20;

// An area is drawn in bands of at least this many rows, side by side. A frame that draws fewer pixels than this is not
// worth waking other threads for.
constexpr int LeastBandRows = 16;
constexpr std::int64_t LeastSharedPixels = 1 << 16;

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

// The pixels whose centres lie inside `area`, so that areas that meet share none.
PixelRect PixelsOf(const Rect& area, float scale, PixelSize size) {
    const auto first = [scale](float edge) { return Saturate(std::ceil(edge * scale - 0.5f)); };
    const int x = std::max(0, first(area.x)), y = std::max(0, first(area.y));
    return {x, y, std::min(size.width, first(area.Right())) - x, std::min(size.height, first(area.Bottom())) - y};
}

void FillBlack(const Raster::Target& target, const PixelRect& area) {
    for (int y = area.y; y < area.Bottom(); ++y) {
        std::fill(target.Row(y) + area.x, target.Row(y) + area.Right(), Raster::PixelOf(0, 0, 0, 255));
    }
}

}  // namespace

struct Renderer::State {
    State(Raster::Order order, int threads) : order(order), workers(threads) {}

    Raster::Order order;
    Workers workers;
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

    // Only the quads that overlap `area`, inside `clip`. It changes nothing but the pixels inside `clip`, so that
    // threads may draw apart.
    void Draw(std::span<const DrawList::Quad> quads, const KeptTexture* texture, float pixelsPerUnit, const Rect& area,
              const PixelRect& clip, const Raster::Target& target) const {
        const Vec2 span = texture ? texture->Span() : Vec2{1, 1};
        for (const auto& [corners, color] : quads) {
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
            Raster::Fill(target, clip, vertices, level, pixel);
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

Renderer::Renderer(Raster::Order order, int threads) : state(std::make_unique<State>(order, threads)) {}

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
        FillBlack(Raster::TargetOf(picture), {0, 0, size.width, size.height});
    }
    return Redraw(list, areas, Raster::TargetOf(picture));
}

std::vector<PixelRect> Renderer::Redraw(const DrawList& list, std::span<const Rect> areas,
                                        const Raster::Target& picture) {
    const PixelSize size = CanvasPixels(list.PixelsPerUnit());
    if (picture.size != size) throw std::invalid_argument("The target is not of the canvas's size");
    ++state->frame;
    const float scale = list.PixelsPerUnit();
    const auto batches = list.Batches();
    Backdrop& backdrop = state->backdrop;
    const std::size_t still = backdrop.Follow(list, size);
    // Loaded before any thread draws, so that drawing only reads them.
    std::vector<const KeptTexture*> textures(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (batches[b].texture) textures[b] = &state->Load(batches[b], scale);
    }

    std::vector<PixelRect> drawn, squares, bands;
    std::int64_t pixelCount = 0;
    for (const Rect& area : areas) {
        const PixelRect pixels = PixelsOf(area, scale, size);
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        drawn.push_back(pixels);
        pixelCount += std::int64_t{pixels.width} * pixels.height;
        if (still > 0) {
            for (const PixelRect& square : backdrop.TakeSquaresToCompose(pixels)) squares.push_back(square);
        }
    }
    Workers& workers = state->workers;
    const int threads = pixelCount < LeastSharedPixels ? 1 : workers.Count();
    for (const PixelRect& pixels : drawn) {
        const int count = std::clamp(pixels.height / LeastBandRows, 1, threads);
        for (int band = 0; band < count; ++band) {
            const int top = pixels.y + pixels.height * band / count;
            bands.push_back({pixels.x, top, pixels.width, pixels.y + pixels.height * (band + 1) / count - top});
        }
    }

    const auto drawBatches = [&](std::size_t from, std::size_t to, const PixelRect& clip, const Raster::Target& into) {
        const Rect units = UnitsOf(clip, scale);
        for (std::size_t b = from; b < to; ++b) state->Draw(batches[b].quads, textures[b], scale, units, clip, into);
    };
    const auto run = [&](std::size_t parts, const std::function<void(int)>& part) {
        if (threads == 1) {
            for (std::size_t i = 0; i < parts; ++i) part(static_cast<int>(i));
        } else {
            workers.Run(static_cast<int>(parts), part);
        }
    };
    run(squares.size(), [&](int i) {
        const PixelRect& square = squares[static_cast<std::size_t>(i)];
        const Raster::Target into = Raster::TargetOf(backdrop.Picture());
        FillBlack(into, square);
        drawBatches(0, still, square, into);
    });
    run(bands.size(), [&](int i) {
        const PixelRect& band = bands[static_cast<std::size_t>(i)];
        if (still > 0) {
            backdrop.CopyInto(picture, band);
        } else {
            FillBlack(picture, band);
        }
        drawBatches(still, batches.size(), band, picture);
    });
    state->ReleaseUnused();
    return drawn;
}

// Each row is moved before any row that it lands on, so that none is overwritten before it has been moved.
void Renderer::Move(const Raster::Target& picture, int x, int y) {
    const auto [width, height] = picture.size;
    if ((x == 0 && y == 0) || std::abs(x) >= width || std::abs(y) >= height) return;
    const auto rowBytes = static_cast<std::size_t>(width - std::abs(x)) * sizeof(Raster::Pixel);
    const auto moveRow = [&](int row) {
        std::memmove(picture.Row(row + y) + std::max(x, 0), picture.Row(row) + std::max(-x, 0), rowBytes);
    };
    if (y > 0) {
        for (int row = height - 1 - y; row >= 0; --row) moveRow(row);
    } else {
        for (int row = -y; row < height; ++row) moveRow(row);
    }
}

std::int64_t Renderer::TextureBytes() const {
    return state->TextureBytes();
}

}  // namespace Tarnvale
