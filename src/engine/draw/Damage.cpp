#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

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

// In pixels: what the corners may move where the raster rounds them to its grid.
constexpr float RoundingMargin = 0.125f;

int CellAt(float at, int count) {
    return std::clamp(Saturate(std::floor(at / Damage::CellSize)), 0, count - 1);
}

}  // namespace

// The outline's part in each row of cells, which for a turned quad is much less than its bounds, widened by a little
// for the rounding of its corners to the raster's grid. Where it was drawn, it may show anywhere it has moved unseen
// since, as what else was drawn again drew it where it was then.
template <typename Visit>
void Damage::ForCellsUnder(const Quad& quad, Place place, const Visit& visit) const {
    const float margin = (RoundingMargin + (place == Place::AsDrawn ? LeastVisibleStep : 0)) / pixelsPerUnit;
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
        if (left <= right) visit(row, CellAt(left - margin, Columns), CellAt(right + margin, Columns));
    }
}

void Damage::Mark(const Quad& quad, Place place, Cells& changed) const {
    ForCellsUnder(quad, place, [&](int row, int left, int right) {
        std::fill(&changed[row][left], &changed[row][right] + 1, true);
    });
}

std::vector<Rect> Damage::Take(const DrawList& list) {
    Cells changed{};
    if (isBlank || pixelsPerUnit != list.PixelsPerUnit()) {
        Keep(list);
        return {DrawList::Canvas};
    }
    if (HasSameShape(list)) {
        if (!MarkMovedQuads(list, changed)) return {};
    } else if (!MarkUnmatchedQuads(list, changed)) {
        MarkChangedCells(list, changed);
        Keep(list);
    }
    return AreasOf(changed);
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
bool Damage::MarkMovedQuads(const DrawList& list, Cells& changed) {
    const float step = LeastVisibleStep / pixelsPerUnit;
    bool anyMoved = false;
    const auto batches = list.Batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        for (std::size_t q = 0; q < batches[b].quads.size(); ++q) {
            Quad& before = drawn[b].quads[q];
            const Quad& quad = batches[b].quads[q];
            if (LooksTheSame(quad, before, step)) continue;
            Mark(before, Place::AsDrawn, changed);
            Mark(quad, Place::Now, changed);
            before = quad;
            anyMoved = true;
        }
    }
    if (!anyMoved) return false;
    KeepWhollyChanged(list, changed);
    return true;
}

// When quads came or went, those that stayed are paired in the order of both lists, and each quad left without a
// partner that shows the same is marked where it was drawn or where it is now. As the pairs keep their order, a cell
// where nothing is marked shows the same quads in the same order as before. A quad without a partner looks a little
// ahead in the other list, so that what came or went shifts the pairing past it. Answers false, marking nothing,
// where too many differ for the pairing to pay, as when the screen changes.
bool Damage::MarkUnmatchedQuads(const DrawList& list, Cells& changed) {
    struct Entry {
        std::uint64_t texture;
        Quad* quad;
    };
    const auto batches = list.Batches();
    std::vector<Entry> before, now;
    for (Batch& batch : drawn) {
        for (Quad& quad : batch.quads) before.push_back({batch.texture, &quad});
    }
    std::vector<Batch> next(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        next[b].texture = TextureOf(batches[b]);
        next[b].quads.assign(batches[b].quads.begin(), batches[b].quads.end());
        for (Quad& quad : next[b].quads) now.push_back({next[b].texture, &quad});
    }

    const float step = LeastVisibleStep / pixelsPerUnit;
    const std::size_t oldCount = before.size(), newCount = now.size();
    const auto same = [&](std::size_t old, std::size_t fresh) {
        return old < oldCount && fresh < newCount && before[old].texture == now[fresh].texture &&
               LooksTheSame(*now[fresh].quad, *before[old].quad, step);
    };
    std::vector<bool> oldPaired(oldCount), newPaired(newCount);
    int unmatched = 0;
    for (std::size_t old = 0, fresh = 0; old < oldCount || fresh < newCount;) {
        if (same(old, fresh)) {
            // As drawn, until it has moved visibly.
            *now[fresh].quad = *before[old].quad;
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
        if (!oldPaired[old]) Mark(*before[old].quad, Place::AsDrawn, changed);
    }
    for (std::size_t fresh = 0; fresh < newCount; ++fresh) {
        if (!newPaired[fresh]) Mark(*now[fresh].quad, Place::Now, changed);
    }
    drawn.swap(next);
    KeepWhollyChanged(list, changed);
    return true;
}

// A quad that lies wholly in what is drawn again is drawn where it is now, which becomes its place as drawn.
void Damage::KeepWhollyChanged(const DrawList& list, const Cells& changed) {
    const auto isWhollyChanged = [&](const Quad& quad) {
        bool wholly = true;
        ForCellsUnder(quad, Place::AsDrawn, [&](int row, int left, int right) {
            wholly =
                wholly && std::all_of(&changed[row][left], &changed[row][right] + 1, [](bool cell) { return cell; });
        });
        return wholly;
    };
    const auto batches = list.Batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        for (std::size_t q = 0; q < batches[b].quads.size(); ++q) {
            if (isWhollyChanged(batches[b].quads[q])) drawn[b].quads[q] = batches[b].quads[q];
        }
    }
}

// When quads came or went, each cell is compared by all that lies in it.
void Damage::MarkChangedCells(const DrawList& list, Cells& changed) const {
    using Hashes = std::array<std::array<std::uint64_t, Columns>, Rows>;
    const auto hashesOf = [this](auto batches, auto textureOf) {
        Hashes hashes;
        for (auto& row : hashes) row.fill(Seed);
        for (const auto& batch : batches) {
            const std::uint64_t texture = textureOf(batch);
            for (const Quad& quad : batch.quads) {
                const std::uint64_t hash = HashOf(quad, texture);
                ForCellsUnder(quad, Place::AsDrawn, [&](int row, int left, int right) {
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
        for (int column = 0; column < Columns; ++column) changed[row][column] = now[row][column] != before[row][column];
    }
}

void Damage::Keep(const DrawList& list) {
    isBlank = false;
    pixelsPerUnit = list.PixelsPerUnit();
    const auto batches = list.Batches();
    drawn.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        drawn[b].texture = TextureOf(batches[b]);
        drawn[b].quads.assign(batches[b].quads.begin(), batches[b].quads.end());
    }
}

// Rectangles that cover the changed cells and nothing else: the runs of changed cells in each row, of which a run
// carries on the rectangle above it where it spans the same columns. Another rectangle costs a pass over the quads,
// which is cheap next to drawing the cells between runs again.
std::vector<Rect> Damage::AreasOf(const Cells& changed) {
    struct Area {
        int left, right, top, bottom;  // in cells, inclusive
    };

    std::vector<Area> areas;
    std::vector<std::size_t> open, stillOpen;
    for (int row = 0; row < Rows; ++row) {
        stillOpen.clear();
        for (int column = 0; column < Columns;) {
            if (!changed[row][column]) {
                ++column;
                continue;
            }
            int right = column;
            while (right + 1 < Columns && changed[row][right + 1]) ++right;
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

    std::vector<Rect> rects;
    for (const auto& [left, right, top, bottom] : areas) {
        const auto units = [](int cells) { return static_cast<float>(cells * CellSize); };
        rects.push_back({units(left), units(top), units(right - left + 1), units(bottom - top + 1)});
    }
    return rects;
}

}  // namespace Tarnvale
