#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <tuple>

#include "engine/assets/Texture.h"
#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

using Quad = DrawList::Quad;

constexpr std::uint64_t Seed = 0x9e3779b97f4a7c15;

std::uint64_t TextureOf(const DrawList::Batch& batch) {
    return batch.texture ? batch.texture->Id() : 0;
}

// Everything that decides a quad's pixels: where it lies, what it shows, its colour and its texture.
std::uint64_t HashOf(const Quad& quad, std::uint64_t texture) {
    std::uint32_t words[sizeof(Quad) / 4];
    static_assert(sizeof(Quad) % 4 == 0);
    std::memcpy(words, &quad, sizeof words);
    std::uint64_t hash = texture * Seed;
    for (const std::uint32_t word : words) hash = (hash ^ word) * 0x100000001b3 + (hash >> 29);
    return hash;
}

Rect BoundsOf(const Quad& quad) {
    Vec2 low = quad.corners[0].position, high = low;
    for (const auto& [position, source] : quad.corners) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool IsNear(Vec2 one, Vec2 other, float step) {
    return std::abs(one.x - other.x) < step && std::abs(one.y - other.y) < step;
}

// Whether `quad` would show the same pixels as `before`, to within `step` units of the canvas.
bool LooksTheSame(const Quad& quad, const Quad& before, float step) {
    if (quad.color != before.color) return false;
    for (std::size_t c = 0; c < quad.corners.size(); ++c) {
        if (!IsNear(quad.corners[c].position, before.corners[c].position, step)) return false;
        if (!IsNear(quad.corners[c].source, before.corners[c].source, Damage::LeastVisibleStep)) return false;
    }
    return true;
}

// Whether the quad is an upright rectangle, whose pixels lie just inside its bounds.
bool IsUpright(const Quad& quad) {
    const auto& c = quad.corners;
    const auto isRectangle = [&](std::size_t along, std::size_t across) {
        return c[0].position.y == c[along].position.y && c[across].position.x == c[0].position.x &&
               c[2].position.x == c[along].position.x && c[2].position.y == c[across].position.y;
    };
    return isRectangle(1, 3) || isRectangle(3, 1);
}

// Where on its texture a quad shows each point of the canvas, as its corners place it.
struct Mapping {
    Vec2 origin, perX, perY;

    static std::optional<Mapping> Of(const Quad& quad) {
        const auto& [p0, s0] = quad.corners[0];
        const Vec2 across = quad.corners[1].position - p0, down = quad.corners[3].position - p0;
        const float determinant = across.x * down.y - across.y * down.x;
        if (determinant == 0) return std::nullopt;
        const Vec2 sourceAcross = quad.corners[1].source - s0, sourceDown = quad.corners[3].source - s0;
        const Vec2 perX = (sourceAcross * down.y - sourceDown * across.y) * (1 / determinant);
        const Vec2 perY = (sourceDown * across.x - sourceAcross * down.x) * (1 / determinant);
        return Mapping{s0 - perX * p0.x - perY * p0.y, perX, perY};
    }

    Vec2 At(Vec2 point) const { return origin + perX * point.x + perY * point.y; }
};

// A texture position that differs by less than this is the same one.
constexpr float SameSource = 1.0f / 64;

// Whether two upright quads show the same picture in the same colour, of which one may be clipped otherwise, so
// that the pixels that both cover are the same.
bool ShowsTheSame(const Quad& quad, const Quad& before) {
    if (quad.color != before.color || !IsUpright(quad) || !IsUpright(before)) return false;
    const std::optional<Mapping> mapping = Mapping::Of(before);
    return mapping && std::all_of(quad.corners.begin(), quad.corners.end(), [&](const Polygon::Corner& corner) {
               const Vec2 off = mapping->At(corner.position) - corner.source;
               return std::abs(off.x) < SameSource && std::abs(off.y) < SameSource;
           });
}

// In pixels: what the corners may move where the raster rounds them to its grid.
constexpr float RoundingMargin = 0.125f;
// In pixels: around what changed in a cell, as that is drawn again by the pixels whose centres lie inside it.
constexpr float PartMargin = 0.5f;

Rect CellRect(int row, int column) {
    const auto units = [](int cells) { return static_cast<float>(cells * Damage::CellSize); };
    return {units(column), units(row), units(1), units(1)};
}

Rect Joined(const Rect& one, const Rect& other) {
    const float x = std::min(one.x, other.x), y = std::min(one.y, other.y);
    return {x, y, std::max(one.Right(), other.Right()) - x, std::max(one.Bottom(), other.Bottom()) - y};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

int CellAt(float at, int count) {
    return std::clamp(Saturate(std::floor(at / Damage::CellSize)), 0, count - 1);
}

bool IsParallelogram(const Quad& quad) {
    const auto& c = quad.corners;
    const Vec2 off = c[0].position + c[2].position - c[1].position - c[3].position;
    return std::abs(off.x) < SameSource && std::abs(off.y) < SameSource;
}

// A quad drawn that looks the same as the one kept may have each corner and each source as far off as it drifted. A
// point of a parallelogram is its corners weighed by three in all at most, so a pixel may show a point of the texture
// three times as far off.
constexpr float VersionSpread = 3;
// A quad drifted from one this many pixels a side or more shows at most a quarter more of its texture in a pixel, and
// so is drawn from no smaller copy than that would be. One smaller shows in few cells.
constexpr float LeastSideLookedInto = 16;
constexpr float MostDensityOfAVersion = 1.25f;
// Where a cell is fewer pixels a side, as in a window half the canvas's size, drawing it again costs less than telling
// where it is clear, and than the more and smaller areas that leaving it out makes.
constexpr float LeastCellPixelsLookedInto = 12;

}  // namespace

void Damage::Changed::Mark(int row, int column, const Rect& part) {
    const Rect inside = part.Intersection(CellRect(row, column));
    if (inside.IsEmpty()) return;
    Rect& marked = parts[row][column];
    marked = cells[row][column] ? Joined(marked, inside) : inside;
    cells[row][column] = true;
}

bool Damage::Changed::Holds(int row, int column, const Rect& part) const {
    if (!cells[row][column]) return false;
    const Rect inside = part.Intersection(CellRect(row, column));
    const Rect& marked = parts[row][column];
    return inside.IsEmpty() || (marked.x <= inside.x && marked.y <= inside.y && inside.Right() <= marked.Right() &&
                                inside.Bottom() <= marked.Bottom());
}

// The cells where a quad shows only clear pixels of its texture: those where the points of the texture that any pixel
// of the cell may show lie in what the renderer knows to be clear.
class Damage::ClearCells {
public:
    // None where that cannot be known.
    static std::optional<ClearCells> Of(const Quad& quad, const Source& source, const Drift& drift, float pixelsPerUnit,
                                        const Clearness* clearness) {
        if (!clearness || source.texture == 0 || CellSize * pixelsPerUnit < LeastCellPixelsLookedInto) {
            return std::nullopt;
        }
        const std::optional<Mapping> mapping = Mapping::Of(quad);
        if (!mapping) return std::nullopt;
        // The renderer places the texture by three of the corners, so all four must agree.
        Vec2 low = quad.corners[0].source, high = low;
        for (const auto& [position, at] : quad.corners) {
            const Vec2 off = mapping->At(position) - at;
            if (std::abs(off.x) >= SameSource || std::abs(off.y) >= SameSource) return std::nullopt;
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
        const Clearness::Drawing drawing{
            source.texture, source.pieces, quad.Density(pixelsPerUnit), {low.x, low.y, high.x - low.x, high.y - low.y}};
        ClearCells cells{*clearness, *mapping, drawing};
        cells.margin = RoundingMargin / pixelsPerUnit + VersionSpread * drift.position;
        cells.slack = SameSource + VersionSpread * drift.source;
        if (drift.position > 0 || drift.source > 0) {
            const Rect bounds = BoundsOf(quad);
            if (!IsParallelogram(quad) || std::min(bounds.width, bounds.height) * pixelsPerUnit < LeastSideLookedInto) {
                return std::nullopt;
            }
            cells.drawing.density *= MostDensityOfAVersion;
        }
        return cells;
    }

    bool IsClear(int row, int column) const {
        const float extent = CellSize / 2.0f + margin;
        const Vec2 centre =
            mapping.At({(static_cast<float>(column) + 0.5f) * CellSize, (static_cast<float>(row) + 0.5f) * CellSize});
        const Vec2 reach{(std::abs(mapping.perX.x) + std::abs(mapping.perY.x)) * extent + slack,
                         (std::abs(mapping.perX.y) + std::abs(mapping.perY.y)) * extent + slack};
        const Rect area{centre.x - reach.x, centre.y - reach.y, 2 * reach.x, 2 * reach.y};
        return clearness.IsClear(drawing, area);
    }

private:
    ClearCells(const Clearness& clearness, const Mapping& mapping, const Clearness::Drawing& drawing)
        : clearness(clearness), mapping(mapping), drawing(drawing) {}

    const Clearness& clearness;
    Mapping mapping;
    Clearness::Drawing drawing;
    float margin = 0;  // around the cell, in units
    float slack = 0;   // around what it shows, in the texture's pixels
};

// How far `quad` lies from `kept`, at its corners and at their sources, or the drift that `kept` has, whichever is
// further.
Damage::Drift Damage::Widened(const Drift& drift, const Quad& quad, const Quad& kept) {
    Drift widened = drift;
    const auto off = [](Vec2 one, Vec2 other) {
        return std::max(std::abs(one.x - other.x), std::abs(one.y - other.y));
    };
    for (std::size_t c = 0; c < quad.corners.size(); ++c) {
        widened.position = std::max(widened.position, off(quad.corners[c].position, kept.corners[c].position));
        widened.source = std::max(widened.source, off(quad.corners[c].source, kept.corners[c].source));
    }
    return widened;
}

Damage::Source Damage::SourceOf(const DrawList::Batch& batch) {
    if (!batch.texture) return {};
    return {batch.texture->Id(), batch.texture->PieceCount()};
}

// The outline's part in each row of cells, which for a turned quad is much less than its bounds, widened by a little
// for the rounding of its corners to the raster's grid. Where it was drawn, it may show anywhere it has drifted since,
// as what else was drawn again drew it where it was then.
template <typename Visit>
void Damage::ForCellsUnder(const Quad& quad, const Drift& drift, const Visit& visit) const {
    const float margin = RoundingMargin / pixelsPerUnit + drift.position;
    const Rect bounds = BoundsOf(quad);
    const int top = CellAt(bounds.y - margin, Rows), bottom = CellAt(bounds.Bottom() + margin, Rows);
    for (int row = top; row <= bottom; ++row) {
        const float from = static_cast<float>(row * CellSize) - margin;
        const float to = static_cast<float>((row + 1) * CellSize) + margin;
        float left = bounds.Right(), right = bounds.x;
        for (std::size_t c = 0; c < quad.corners.size(); ++c) {
            Vec2 one = quad.corners[c].position, other = quad.corners[(c + 1) % quad.corners.size()].position;
            if (one.y > other.y) std::swap(one, other);
            if (other.y < from || one.y > to) continue;
            // The side's ends, or where it leaves the row.
            const auto xAt = [&](float y) {
                return one.x + (other.x - one.x) * std::clamp((y - one.y) / (other.y - one.y), 0.0f, 1.0f);
            };
            const float first = one.y >= from ? one.x : xAt(from), last = other.y <= to ? other.x : xAt(to);
            left = std::min({left, first, last});
            right = std::max({right, first, last});
        }
        const float partTop = std::max(from, bounds.y - margin), partBottom = std::min(to, bounds.Bottom() + margin);
        const Rect part{left - margin, partTop, right - left + 2 * margin, partBottom - partTop};
        if (left <= right) visit(row, CellAt(left - margin, Columns), CellAt(right + margin, Columns), part);
    }
}

void Damage::MarkOutline(const Quad& quad, const Source& source, const Drift& drift, const Cells* hidden,
                         Changed& changed) const {
    const std::optional<ClearCells> clear = ClearCells::Of(quad, source, drift, pixelsPerUnit, clearness);
    ForCellsUnder(quad, drift, [&](int row, int left, int right, const Rect& part) {
        const Rect widened = Grown(part, PartMargin / pixelsPerUnit);
        for (int column = left; column <= right; ++column) {
            if (changed.Holds(row, column, widened) || (hidden && (*hidden)[row][column])) continue;
            if (!(clear && clear->IsClear(row, column))) changed.Mark(row, column, widened);
        }
    });
}

// A cell wholly inside a cover, by a pixel more than the cover's quads may drift, shows only the cover and what lies
// above it.
Damage::Hidden::Hidden(std::span<const DrawList::Cover> covers, std::span<const DrawList::Cover> others,
                       float pixelsPerUnit)
    : covers(covers), isKept(covers.size()), isAnyKeptFrom(covers.size() + 1), pixelsPerUnit(pixelsPerUnit) {
    for (std::size_t c = covers.size(); c-- > 0;) {
        isKept[c] = std::any_of(others.begin(), others.end(),
                                [&](const DrawList::Cover& other) { return other.rect == covers[c].rect; });
        isAnyKeptFrom[c] = isKept[c] || isAnyKeptFrom[c + 1];
    }
}

const Damage::Cells* Damage::Hidden::From(std::size_t batch, std::size_t quad) const {
    std::size_t first = 0;
    while (first < covers.size() && !covers[first].IsOver(batch, quad)) ++first;
    if (!isAnyKeptFrom[first]) return nullptr;
    for (const auto& [cover, hidden] : cells) {
        if (cover == first) return hidden.get();
    }
    // Those of the cover and of all after it.
    auto hidden = std::make_unique<Cells>();
    for (std::size_t c = first; c < covers.size(); ++c) {
        if (!isKept[c]) continue;
        const Rect& rect = covers[c].rect;
        const float margin = 1 / pixelsPerUnit;
        const int left = Saturate(std::ceil((rect.x + margin) / CellSize));
        const int right = std::min(Columns, Saturate(std::floor((rect.Right() - margin) / CellSize)));
        const int top = Saturate(std::ceil((rect.y + margin) / CellSize));
        const int bottom = std::min(Rows, Saturate(std::floor((rect.Bottom() - margin) / CellSize)));
        for (int row = std::max(0, top); row < bottom; ++row) {
            for (int column = std::max(0, left); column < right; ++column) (*hidden)[row][column] = true;
        }
    }
    return cells.emplace_back(first, std::move(hidden)).second.get();
}

std::pair<Damage::Hidden, Damage::Hidden> Damage::HiddenIn(const DrawList& list) const {
    return {Hidden(coversDrawn, list.Covers(), pixelsPerUnit), Hidden(list.Covers(), coversDrawn, pixelsPerUnit)};
}

std::vector<Rect> Damage::Take(const DrawList& list) {
    return Compare(list, false).areas;
}

Damage::Changes Damage::TakeMoving(const DrawList& list) {
    return Compare(list, true);
}

Damage::Changes Damage::Compare(const DrawList& list, bool mayMove) {
    Changed changed;
    if (isBlank || pixelsPerUnit != list.PixelsPerUnit()) {
        Keep(list, {});
        return {.areas = {DrawList::Canvas}};
    }
    Move move;
    pictureMoved = {};
    if (mayMove) {
        move = FindMove(list).value_or(Move{});
        if (move != Move{}) FollowMove(move, changed);
    }
    // Whether the quads kept as drawn are to follow what of them is drawn again.
    bool isFollowed = true;
    if (HasSameShape(list)) {
        isFollowed = MarkMovedQuads(list, changed);
        if (!isFollowed && move == Move{}) return {};
    } else if (!MarkUnmatchedQuads(list, changed)) {
        // What stayed as it was drawn may have drifted as far as it can.
        MarkChangedCells(list, changed);
        Keep(list, Unseen());
        isFollowed = false;
    }
    coversDrawn.assign(list.Covers().begin(), list.Covers().end());
    std::vector<Rect> areas = AreasOf(changed);
    if (isFollowed) KeepWhollyChanged(list, changed);
    return {move, std::move(areas)};
}

// A quad that shows the same part of the same texture in the same colour as one drawn may be the same one, and votes
// with its area for each of the whole pixels that it may have gone: the true move gathers the votes of all. Pictures
// that recur too often, such as tiles, are left out of the vote.
std::optional<Damage::Move> Damage::FindMove(const DrawList& list) {
    const auto keyOf = [](const Quad& quad, std::uint64_t texture) {
        Quad looks = quad;
        for (auto& corner : looks.corners) corner.position = {};
        return HashOf(looks, texture);
    };
    // Sorted by what each shows, in vectors kept from frame to frame, as a drag asks every frame.
    placesDrawn.clear();
    for (const Batch& batch : drawn) {
        for (const Quad& quad : batch.quads)
            placesDrawn.push_back({keyOf(quad, batch.texture), quad.corners[0].position});
    }
    const auto byKey = [](const PlaceDrawn& one, const PlaceDrawn& other) { return one.key < other.key; };
    std::sort(placesDrawn.begin(), placesDrawn.end(), byKey);
    votes.clear();
    for (const auto& batch : list.Batches()) {
        for (const Quad& quad : batch.quads) {
            const auto [first, last] = std::equal_range(placesDrawn.begin(), placesDrawn.end(),
                                                        PlaceDrawn{keyOf(quad, TextureOf(batch))}, byKey);
            if (first == last || static_cast<std::size_t>(last - first) > MostRecurring) continue;
            const Rect bounds = BoundsOf(quad);
            for (auto place = first; place != last; ++place) {
                const Vec2 went = (quad.corners[0].position - place->position) * pixelsPerUnit;
                votes.push_back(
                    {{Saturate(std::round(went.x)), Saturate(std::round(went.y))}, bounds.width * bounds.height});
            }
        }
    }
    // The votes for each move, added up.
    std::sort(votes.begin(), votes.end(), [](const Vote& one, const Vote& other) { return one.went < other.went; });
    const Vote* most = nullptr;
    for (std::size_t from = 0, to = 0; from < votes.size(); from = to) {
        for (to = from + 1; to < votes.size() && votes[to].went == votes[from].went; ++to)
            votes[from].area += votes[to].area;
        if (!most || votes[from].area > most->area) most = &votes[from];
    }
    const float canvas = DrawList::Canvas.width * DrawList::Canvas.height;
    if (!most || most->area < LeastMovedCanvases * canvas) return std::nullopt;
    const auto [x, y] = most->went;
    const PixelSize size{Saturate(std::round(DrawList::Canvas.width * pixelsPerUnit)),
                         Saturate(std::round(DrawList::Canvas.height * pixelsPerUnit))};
    if (std::abs(x) >= size.width || std::abs(y) >= size.height) return std::nullopt;
    return Move{x, y};
}

// What was drawn now lies `move` further on, and what the move uncovers is to be drawn again: the pixels of the
// picture that no pixel of the one before is moved into, and a pixel more for those that lie across a cell's edge.
void Damage::FollowMove(Move move, Changed& changed) {
    const Vec2 went = Vec2{static_cast<float>(move.x), static_cast<float>(move.y)} * (1 / pixelsPerUnit);
    pictureMoved = went;
    for (Batch& batch : drawn) {
        for (Quad& quad : batch.quads) {
            for (auto& corner : quad.corners) corner.position += went;
        }
    }
    const float pixel = 1 / pixelsPerUnit;
    const Rect canvas = DrawList::Canvas;
    const auto mark = [&](const Rect& bounds) { Mark(changed, bounds); };
    if (move.x > 0) mark({0, 0, went.x + pixel, canvas.height});
    if (move.x < 0) mark({canvas.Right() + went.x - pixel, 0, pixel - went.x, canvas.height});
    if (move.y > 0) mark({0, 0, canvas.width, went.y + pixel});
    if (move.y < 0) mark({0, canvas.Bottom() + went.y - pixel, canvas.width, pixel - went.y});
}

// Whether the quad stayed where it was drawn while the picture under it moved, as a bar over a dragged map does: it
// is to be drawn again both where the move took its pixels and where it is.
bool Damage::StayedAsPictureMoved(const Quad& quad, const Quad& before, float step) const {
    if (pictureMoved == Vec2{}) return false;
    Quad stayed = before;
    for (auto& corner : stayed.corners) corner.position = corner.position - pictureMoved;
    return LooksTheSame(quad, stayed, step);
}

// Where `quad` shows what `before` did, clipped otherwise, only the pixels that one of them covers and the other does
// not are marked; else all that either covers.
void Damage::MarkChange(const Quad& before, const Drift& drift, const Cells* hiddenBefore, const Quad& quad,
                        const Source& source, const Cells* hiddenNow, Changed& changed) const {
    const Rect was = BoundsOf(before), is = BoundsOf(quad);
    if (!ShowsTheSame(quad, before) || !was.Overlaps(is)) {
        MarkOutline(before, source.AsDrawn(), drift, hiddenBefore, changed);
        MarkOutline(quad, source, {}, hiddenNow, changed);
        return;
    }
    for (const auto& [from, without, hidden] : {std::tuple{was, is, hiddenBefore}, std::tuple{is, was, hiddenNow}}) {
        const float top = std::max(from.y, without.y), bottom = std::min(from.Bottom(), without.Bottom());
        if (from.y < without.y) Mark(changed, {from.x, from.y, from.width, without.y - from.y}, hidden);
        if (from.Bottom() > without.Bottom())
            Mark(changed, {from.x, without.Bottom(), from.width, from.Bottom() - without.Bottom()}, hidden);
        if (from.x < without.x) Mark(changed, {from.x, top, without.x - from.x, bottom - top}, hidden);
        if (from.Right() > without.Right())
            Mark(changed, {without.Right(), top, from.Right() - without.Right(), bottom - top}, hidden);
    }
}

void Damage::Mark(Changed& changed, const Rect& bounds, const Cells* hidden) const {
    const Rect part = Grown(bounds, PartMargin / pixelsPerUnit);
    const int left = CellAt(part.x, Columns), right = CellAt(part.Right(), Columns);
    for (int row = CellAt(part.y, Rows); row <= CellAt(part.Bottom(), Rows); ++row) {
        for (int column = left; column <= right; ++column) {
            if (!(hidden && (*hidden)[row][column])) changed.Mark(row, column, part);
        }
    }
}

bool Damage::HasSameShape(const DrawList& list) const {
    const auto batches = list.Batches();
    if (batches.size() != drawn.size()) return false;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (TextureOf(batches[b]) != drawn[b].texture || batches[b].quads.size() != drawn[b].quads.size()) return false;
    }
    return true;
}

// Both where each moved quad was drawn and where it is now.
bool Damage::MarkMovedQuads(const DrawList& list, Changed& changed) {
    const float step = LeastVisibleStep / pixelsPerUnit;
    bool anyMoved = false;
    const auto batches = list.Batches();
    const auto [hiddenBefore, hiddenNow] = HiddenIn(list);
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const Source source = SourceOf(batches[b]);
        for (std::size_t q = 0; q < batches[b].quads.size(); ++q) {
            Quad& before = drawn[b].quads[q];
            Drift& drift = drawn[b].drifts[q];
            const Quad& quad = batches[b].quads[q];
            if (LooksTheSame(quad, before, step)) {
                // It may be drawn now where other things changed.
                drift = Widened(drift, quad, before);
                continue;
            }
            MarkChange(before, drift, hiddenBefore.From(b, q), quad, source, hiddenNow.From(b, q), changed);
            before = quad;
            drift = {};
            anyMoved = true;
        }
    }
    return anyMoved;
}

// When quads came or went, those that stayed are paired in the order of both lists, and each quad left without a
// partner that shows the same is marked where it was drawn or where it is now. As the pairs keep their order, a cell
// where nothing is marked shows the same quads in the same order as before. A quad without a partner looks a little
// ahead in the other list, so that what came or went shifts the pairing past it. Answers false, marking nothing,
// where too many differ for the pairing to pay, as when the screen changes.
bool Damage::MarkUnmatchedQuads(const DrawList& list, Changed& changed) {
    struct Entry {
        Source source;
        Quad* quad;
        Drift* drift;
        const Cells* hidden;
    };
    const auto batches = list.Batches();
    const auto [hiddenBefore, hiddenNow] = HiddenIn(list);
    std::vector<Entry> before, now;
    for (std::size_t b = 0; b < drawn.size(); ++b) {
        Batch& batch = drawn[b];
        for (std::size_t q = 0; q < batch.quads.size(); ++q)
            before.push_back({batch.SourceOf(), &batch.quads[q], &batch.drifts[q], hiddenBefore.From(b, q)});
    }
    std::vector<Batch> next(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const Source source = SourceOf(batches[b]);
        next[b] = {source.texture, {batches[b].quads.begin(), batches[b].quads.end()}, {}};
        next[b].drifts.resize(next[b].quads.size());
        for (std::size_t q = 0; q < next[b].quads.size(); ++q)
            now.push_back({source, &next[b].quads[q], &next[b].drifts[q], hiddenNow.From(b, q)});
    }

    const float step = LeastVisibleStep / pixelsPerUnit;
    const std::size_t oldCount = before.size(), newCount = now.size();
    const auto same = [&](std::size_t old, std::size_t fresh) {
        if (old >= oldCount || fresh >= newCount || before[old].source.texture != now[fresh].source.texture) {
            return false;
        }
        const Quad &quad = *now[fresh].quad, &drawnQuad = *before[old].quad;
        return LooksTheSame(quad, drawnQuad, step) || ShowsTheSame(quad, drawnQuad) ||
               StayedAsPictureMoved(quad, drawnQuad, step);
    };
    std::vector<bool> oldPaired(oldCount), newPaired(newCount);
    int unmatched = 0;
    for (std::size_t old = 0, fresh = 0; old < oldCount || fresh < newCount;) {
        if (same(old, fresh)) {
            const Entry &was = before[old], &is = now[fresh];
            if (LooksTheSame(*is.quad, *was.quad, step)) {
                // As drawn, until it has moved visibly.
                *is.drift = Widened(*was.drift, *is.quad, *was.quad);
                *is.quad = *was.quad;
            } else {
                MarkChange(*was.quad, *was.drift, was.hidden, *is.quad, is.source, is.hidden, changed);
                // Where it shows the same as it was drawn, that is left as it was.
                if (ShowsTheSame(*is.quad, *was.quad)) *is.drift = *was.drift;
            }
            oldPaired[old++] = newPaired[fresh++] = true;
            continue;
        }
        std::size_t gone = 0, come = 0;
        for (std::size_t ahead = 1; ahead <= LookAhead && gone + come == 0; ++ahead) {
            if (same(old + ahead, fresh))
                gone = ahead;
            else if (same(old, fresh + ahead))
                come = ahead;
        }
        if (gone + come == 0) gone = come = 1;
        old = std::min(old + gone, oldCount);
        fresh = std::min(fresh + come, newCount);
        unmatched += static_cast<int>(gone + come);
        if (unmatched > MostUnmatched) return false;
    }

    for (std::size_t old = 0; old < oldCount; ++old) {
        const Entry& gone = before[old];
        if (!oldPaired[old]) MarkOutline(*gone.quad, gone.source, *gone.drift, gone.hidden, changed);
    }
    for (std::size_t fresh = 0; fresh < newCount; ++fresh) {
        const Entry& come = now[fresh];
        if (!newPaired[fresh]) MarkOutline(*come.quad, come.source, {}, come.hidden, changed);
    }
    drawn.swap(next);
    return true;
}

// A quad drawn again wherever it may show as drawn is drawn where it is now, which becomes its place as drawn.
void Damage::KeepWhollyChanged(const DrawList& list, const Changed& changed) {
    const auto isWhollyChanged = [&](const Quad& quad, const Drift& drift) {
        bool wholly = true;
        ForCellsUnder(quad, drift, [&](int row, int left, int right, const Rect& part) {
            for (int column = left; column <= right && wholly; ++column) wholly = changed.Holds(row, column, part);
        });
        return wholly;
    };
    const auto batches = list.Batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        for (std::size_t q = 0; q < batches[b].quads.size(); ++q) {
            Quad& kept = drawn[b].quads[q];
            const Quad& quad = batches[b].quads[q];
            // Most lie as they were drawn.
            if (std::memcmp(&kept, &quad, sizeof quad) == 0) continue;
            if (isWhollyChanged(kept, drawn[b].drifts[q])) {
                kept = quad;
                drawn[b].drifts[q] = {};
            }
        }
    }
}

// When quads came or went, each cell is compared by all that lies in it.
void Damage::MarkChangedCells(const DrawList& list, Changed& changed) const {
    using Hashes = std::array<std::array<std::uint64_t, Columns>, Rows>;
    const auto hashesOf = [this](auto batches, auto textureOf) {
        Hashes hashes;
        for (auto& row : hashes) row.fill(Seed);
        for (const auto& batch : batches) {
            const std::uint64_t texture = textureOf(batch);
            for (const Quad& quad : batch.quads) {
                const std::uint64_t hash = HashOf(quad, texture);
                ForCellsUnder(quad, Unseen(), [&](int row, int left, int right, const Rect&) {
                    for (int column = left; column <= right; ++column) {
                        std::uint64_t& mixed = hashes[row][column];
                        mixed = (mixed ^ hash) * 0x100000001b3 + (mixed >> 31);
                    }
                });
            }
        }
        return hashes;
    };
    const Hashes now = hashesOf(list.Batches(), TextureOf);
    const Hashes before = hashesOf(std::span<const Batch>(drawn), [](const Batch& batch) { return batch.texture; });
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (now[row][column] != before[row][column]) changed.Mark(row, column, CellRect(row, column));
        }
    }
}

void Damage::Keep(const DrawList& list, const Drift& drift) {
    isBlank = false;
    pixelsPerUnit = list.PixelsPerUnit();
    coversDrawn.assign(list.Covers().begin(), list.Covers().end());
    const auto batches = list.Batches();
    drawn.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        drawn[b].texture = TextureOf(batches[b]);
        drawn[b].quads.assign(batches[b].quads.begin(), batches[b].quads.end());
        drawn[b].drifts.assign(batches[b].quads.size(), drift);
    }
}

// Rectangles that cover the changed cells and nothing else: the runs of changed cells in each row, of which a run
// carries on the rectangle above it where it spans the same columns. Another rectangle costs a pass over the quads,
// which is cheap next to drawing the cells between runs again.
std::vector<Rect> Damage::AreasOf(Changed& changed) {
    struct Area {
        int left, right, top, bottom;  // in cells, inclusive
    };

    std::vector<Area> areas;
    std::vector<std::size_t> open, stillOpen;
    for (int row = 0; row < Rows; ++row) {
        stillOpen.clear();
        for (int column = 0; column < Columns;) {
            if (!changed.cells[row][column]) {
                ++column;
                continue;
            }
            int right = column;
            while (right + 1 < Columns && changed.cells[row][right + 1]) ++right;
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t index) {
                return areas[index].left == column && areas[index].right == right;
            });
            if (above == open.end()) {
                areas.push_back({column, right, row, row});
                stillOpen.push_back(areas.size() - 1);
            } else {
                areas[*above].bottom = row;
                stillOpen.push_back(*above);
            }
            column = right + 1;
        }
        open.swap(stillOpen);
    }

    // Each holds what changed in its cells, and that is what is drawn of each.
    std::vector<Rect> rects;
    for (const auto& [left, right, top, bottom] : areas) {
        Rect rect = changed.parts[top][left];
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) rect = Joined(rect, changed.parts[row][column]);
        }
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                changed.parts[row][column] = rect.Intersection(CellRect(row, column));
            }
        }
        rects.push_back(rect);
    }
    return rects;
}

}  // namespace Tarnvale
