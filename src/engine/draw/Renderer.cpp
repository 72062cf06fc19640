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
#include "engine/draw/Bands.h"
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

float DensityIn(const DrawList::Quad& quad, float pixelsPerUnit, const KeptTexture& texture) {
    return quad.Density(pixelsPerUnit) * texture.Reduced().Scale();
}

// A quad as the rasteriser takes it, with the box of its corners in the target's pixels.
struct Shape {
    Raster::Vertex vertices[4];
    const Bitmap* level = nullptr;
    const ClearRuns* clear = nullptr;
    Raster::Pixel pixel = 0;
    float left = 0, top = 0, right = 0, bottom = 0;

    // Whether it may cover a pixel whose centre lies in `area`.
    bool Overlaps(const PixelRect& area) const {
        return left < static_cast<float>(area.Right()) && static_cast<float>(area.x) < right &&
               top < static_cast<float>(area.Bottom()) && static_cast<float>(area.y) < bottom;
    }
};

struct Resident {
    Resident(const Texture& source, Reduction reduction, Raster::Order order) : texture(source, reduction, order) {}

    KeptTexture texture;
    std::int64_t lastFrame = 0;
};

// The pixels whose centres lie inside `area`, so that areas that meet share none.
PixelRect PixelsOf(const Rect& area, float scale, PixelSize size) {
    const auto first = [scale](float edge) { return Saturate(std::ceil(edge * scale - 0.5f)); };
    const int x = std::max(0, first(area.x)), y = std::max(0, first(area.y));
    return {x, y, std::min(size.width, first(area.Right())) - x, std::min(size.height, first(area.Bottom())) - y};
}

// For each area, the shapes from `first` on that it meets, in drawing order, so that its bands look at no others. An
// idle frame has dozens of small areas spread over the picture and hundreds of shapes, so each shape looks only at the
// areas that cross the strips of rows that it crosses.
std::vector<std::vector<std::uint32_t>> Meeting(std::span<const Shape> shapes, std::size_t first,
                                                std::span<const PixelRect> areas, int height) {
    constexpr int StripRows = 64;
    const int strips = height / StripRows + 1;
    const auto stripAt = [strips](float y) { return std::clamp(Saturate(std::floor(y / StripRows)), 0, strips - 1); };
    std::vector<std::vector<std::uint32_t>> crossing(static_cast<std::size_t>(strips));
    for (std::size_t a = 0; a < areas.size(); ++a) {
        for (int strip = areas[a].y / StripRows; strip <= (areas[a].Bottom() - 1) / StripRows; ++strip) {
            crossing[static_cast<std::size_t>(strip)].push_back(static_cast<std::uint32_t>(a));
        }
    }
    std::vector<std::vector<std::uint32_t>> meeting(areas.size());
    for (std::size_t s = first; s < shapes.size(); ++s) {
        const int top = stripAt(shapes[s].top), bottom = stripAt(shapes[s].bottom);
        for (int strip = top; strip <= bottom; ++strip) {
            for (const std::uint32_t a : crossing[static_cast<std::size_t>(strip)]) {
                // Once, in the first strip that both cross.
                const bool isFirstShared = strip == std::max(top, areas[a].y / StripRows);
                if (isFirstShared && shapes[s].Overlaps(areas[a])) {
                    meeting[a].push_back(static_cast<std::uint32_t>(s));
                }
            }
        }
    }
    return meeting;
}

// Each row is copied from a row of black, which takes many pixels at once where filling it took one at a time.
void FillBlack(const Raster::Target& target, const PixelRect& area) {
    thread_local std::vector<Raster::Pixel> black;
    const auto width = static_cast<std::size_t>(area.width);
    if (black.size() < width) black.assign(width, Raster::PixelOf(0, 0, 0, 255));
    for (int y = area.y; y < area.Bottom(); ++y) {
        std::memcpy(target.Row(y) + area.x, black.data(), width * sizeof(Raster::Pixel));
    }
}

}  // namespace

struct Renderer::State {
    State(Raster::Order order, int threads) : order(order), workers(threads) {}

    Raster::Order order;
    Workers workers;
    std::map<std::uint64_t, Resident> residents;
    std::int64_t frame = 0;
    std::int64_t sceneStart = 0;
    Backdrop backdrop;

    // One kept at another size than the canvas's scale asks for is taken in anew, so that none is drawn blurred.
    const KeptTexture& Load(const DrawList::Batch& batch, float pixelsPerUnit) {
        const Texture& texture = *batch.texture;
        const Reduction reduction = ReductionFor(texture, pixelsPerUnit);
        const auto kept = residents.find(texture.Id());
        if (kept != residents.end() && kept->second.texture.Reduced() != reduction) residents.erase(kept);
        Resident& resident = residents.try_emplace(texture.Id(), texture, reduction, order).first->second;
        resident.texture.BeginList(frame);
        resident.texture.CatchUp(texture);
        if (texture.IsDrawnReduced()) {
            for (const DrawList::Quad& quad : batch.quads) {
                const auto [top, bottom] = std::minmax({quad.corners[0].source.y, quad.corners[1].source.y,
                                                        quad.corners[2].source.y, quad.corners[3].source.y});
                resident.texture.Want(DensityIn(quad, pixelsPerUnit, resident.texture), top, bottom);
            }
        }
        resident.lastFrame = frame;
        return resident.texture;
    }

    // Once every batch has asked for the rows it draws from.
    void MakeWanted(std::span<const DrawList::Batch> batches) {
        for (const DrawList::Batch& batch : batches) {
            if (batch.texture) residents.at(batch.texture->Id()).texture.MakeWanted(*batch.texture);
        }
    }

    // Each quad once a frame, however many areas and bands it is drawn into.
    void Prepare(std::span<const DrawList::Quad> quads, const KeptTexture* texture, float pixelsPerUnit,
                 std::vector<Shape>& shapes) const {
        const Vec2 span = texture ? texture->Span() : Vec2{1, 1};
        for (const auto& [corners, color] : quads) {
            Shape& shape = shapes.emplace_back();
            if (texture) {
                // Most textures have no smaller copies to choose from.
                const auto& levels = texture->Levels();
                const auto density = [&] { return DensityIn({corners, color}, pixelsPerUnit, *texture); };
                const auto level = levels.size() > 1 ? static_cast<std::size_t>(texture->LevelFor(density())) : 0;
                shape.level = &levels[level];
                shape.clear = &texture->ClearRunsOf(level);
            }
            for (int i = 0; i < 4; ++i) {
                const auto& [position, source] = corners[static_cast<std::size_t>(i)];
                shape.vertices[i] = {position.x * pixelsPerUnit, position.y * pixelsPerUnit,
                                     std::clamp(source.x / span.x, 0.0f, 1.0f),
                                     std::clamp(source.y / span.y, 0.0f, 1.0f)};
            }
            shape.left = shape.right = shape.vertices[0].x;
            shape.top = shape.bottom = shape.vertices[0].y;
            for (const Raster::Vertex& vertex : shape.vertices) {
                shape.left = std::min(shape.left, vertex.x);
                shape.right = std::max(shape.right, vertex.x);
                shape.top = std::min(shape.top, vertex.y);
                shape.bottom = std::max(shape.bottom, vertex.y);
            }
            const auto [first, second, third, alpha] = color;
            shape.pixel = order == Raster::Order::RedFirst ? Raster::PixelOf(first, second, third, alpha)
                                                           : Raster::PixelOf(third, second, first, alpha);
        }
    }

    std::int64_t TextureBytes() const {
        std::int64_t bytes = 0;
        for (const auto& [id, resident] : residents) bytes += resident.texture.Bytes();
        return bytes;
    }

    // Those of an earlier scene are the oldest, and are let go once this one has settled.
    void ReleaseUnused() {
        for (auto& [id, resident] : residents) resident.texture.LetGoOfLapsedBands(frame);
        while (!residents.empty()) {
            const auto oldest = std::min_element(residents.begin(), residents.end(), [](const auto& a, const auto& b) {
                return a.second.lastFrame < b.second.lastFrame;
            });
            const std::int64_t lastFrame = oldest->second.lastFrame;
            const bool isUnused = TextureBytes() > TextureBudget ? lastFrame < frame
                                  : lastFrame < sceneStart       ? frame - sceneStart >= SceneSettlingLists
                                                                 : frame - lastFrame > IdleFramesUntilRelease;
            if (!isUnused) return;
            residents.erase(oldest);
        }
    }
};

Renderer::Renderer(Raster::Order order, int threads) : state(std::make_unique<State>(order, threads)) {}

void Renderer::SetHurried(bool hurried) {
    isHurried = hurried;
}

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
    state->MakeWanted(batches);

    std::vector<PixelRect> drawn, squares;
    for (const Rect& area : areas) {
        const PixelRect pixels = PixelsOf(area, scale, size);
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        drawn.push_back(pixels);
        if (still > 0) {
            for (const PixelRect& square : backdrop.TakeSquaresToCompose(pixels)) squares.push_back(square);
        }
    }
    if (drawn.empty()) {
        state->ReleaseUnused();
        return drawn;
    }
    std::vector<Shape> shapes;
    std::size_t firstAbove = 0;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        state->Prepare(batches[b].quads, textures[b], scale, shapes);
        if (b + 1 == still) firstAbove = shapes.size();
    }
    const std::vector<std::vector<std::uint32_t>> meeting = Meeting(shapes, firstAbove, drawn, size.height);
    const Bands plan = Bands::For(drawn, state->workers.Count(), isHurried);

    const auto fill = [&](const Shape& shape, const PixelRect& clip, const Raster::Target& into) {
        if (shape.Overlaps(clip)) Raster::Fill(into, clip, shape.vertices, shape.level, shape.pixel, shape.clear);
    };
    const auto run = [&](std::size_t parts, const std::function<void(int)>& part) {
        if (plan.threads == 1) {
            for (std::size_t i = 0; i < parts; ++i) part(static_cast<int>(i));
        } else {
            state->workers.Run(static_cast<int>(parts), part);
        }
    };
    run(squares.size(), [&](int i) {
        const PixelRect& square = squares[static_cast<std::size_t>(i)];
        const Raster::Target into = backdrop.Into(square);
        FillBlack(into, square);
        for (std::size_t s = 0; s < firstAbove; ++s) fill(shapes[s], square, into);
    });
    run(plan.bands.size(), [&](int i) {
        const auto& [band, area] = plan.bands[static_cast<std::size_t>(i)];
        if (still > 0) {
            for (const PixelRect& bare : backdrop.CopyInto(picture, band)) {
                FillBlack(picture, bare);
                for (std::size_t s = 0; s < firstAbove; ++s) fill(shapes[s], bare, picture);
            }
        } else {
            FillBlack(picture, band);
        }
        for (const std::uint32_t s : meeting[area]) fill(shapes[s], band, picture);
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

void Renderer::BeginScene() {
    state->sceneStart = state->frame + 1;
}

// Corners off the texture are drawn as if on its edge, which the drawing does not show.
bool Renderer::IsClear(const Drawing& drawing, const Rect& area) const {
    const auto kept = state->residents.find(drawing.texture);
    if (kept == state->residents.end()) return false;
    const KeptTexture& pixels = kept->second.texture;
    const Vec2 span = pixels.Span();
    const Rect& sources = drawing.sources;
    const bool isOnIt = sources.x >= 0 && sources.y >= 0 && sources.Right() <= span.x && sources.Bottom() <= span.y;
    return isOnIt && pixels.HasTaken(drawing.pieces) && pixels.IsClear(drawing.density, area);
}

}  // namespace Tarnvale
