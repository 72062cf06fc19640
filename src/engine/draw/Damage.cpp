#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/Texture.h"
#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

using Quad = DrawList::Quad;

constexpr std::uint64_t Seed = 0x9e3779b97f4a7c15;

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

}  // namespace

std::vector<Rect> Damage::Take(const DrawList& list) {
    if (LooksTheSame(list)) return {};

    Cells now;
    for (auto& row : now) row.fill(Seed);
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::uint64_t texture = batch.texture ? batch.texture->Id() : 0;
        for (const Quad& quad : batch.quads) {
            const std::uint64_t hash = HashOf(quad, texture);
            const Rect bounds = BoundsOf(quad);
            const auto cell = [](float at, int count) { return std::clamp(Saturate(at / CellSize), 0, count - 1); };
            for (int row = cell(bounds.y, Rows); row <= cell(bounds.Bottom(), Rows); ++row) {
                for (int column = cell(bounds.x, Columns); column <= cell(bounds.Right(), Columns); ++column) {
                    std::uint64_t& mixed = now[row][column];
                    mixed = (mixed ^ hash) * 0x100000001b3 + (mixed >> 31);
                }
            }
        }
    }

    std::vector<Rect> areas =
        isBlank || pixelsPerUnit != list.PixelsPerUnit() ? std::vector{DrawList::Canvas} : ChangedAreas(now);
    cells = now;
    Keep(list);
    return areas;
}

bool Damage::LooksTheSame(const DrawList& list) const {
    const auto batches = list.Batches();
    if (isBlank || pixelsPerUnit != list.PixelsPerUnit() || batches.size() != drawn.size()) return false;
    const float step = LeastVisibleStep / pixelsPerUnit;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const std::uint64_t texture = batches[b].texture ? batches[b].texture->Id() : 0;
        const std::vector<Quad>& quads = batches[b].quads;
        const std::vector<Quad>& before = drawn[b].quads;
        if (texture != drawn[b].texture || quads.size() != before.size()) return false;
        for (std::size_t q = 0; q < quads.size(); ++q) {
            if (quads[q].color != before[q].color) return false;
            for (std::size_t c = 0; c < quads[q].corners.size(); ++c) {
                const auto& [position, source] = quads[q].corners[c];
                if (!IsNear(position, before[q].corners[c].position, step)) return false;
                if (!IsNear(source, before[q].corners[c].source, LeastVisibleStep)) return false;
            }
        }
    }
    return true;
}

void Damage::Keep(const DrawList& list) {
    isBlank = false;
    pixelsPerUnit = list.PixelsPerUnit();
    const auto batches = list.Batches();
    drawn.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        drawn[b].texture = batches[b].texture ? batches[b].texture->Id() : 0;
        drawn[b].quads.assign(batches[b].quads.begin(), batches[b].quads.end());
    }
}

// Runs of changed cells in each row, of which those that overlap in neighbouring rows join into one rectangle. Runs
// join only where they touch: drawing the pixels between them would cost more than going through the batches again for
// another rectangle.
std::vector<Rect> Damage::ChangedAreas(const Cells& now) const {
    struct Area {
        int left, right, top, bottom;  // in cells, inclusive
    };

    std::vector<Area> areas;
    std::vector<std::size_t> open, stillOpen;
    for (int row = 0; row < Rows; ++row) {
        stillOpen.clear();
        for (int column = 0; column < Columns;) {
            if (now[row][column] == cells[row][column]) {
                ++column;
                continue;
            }
            int right = column;
            while (right + 1 < Columns && now[row][right + 1] != cells[row][right + 1]) ++right;
            const auto joins = std::find_if(open.begin(), open.end(), [&](std::size_t index) {
                return areas[index].left <= right && column <= areas[index].right;
            });
            if (joins == open.end()) {
                areas.push_back({column, right, row, row});
                stillOpen.push_back(areas.size() - 1);
            } else {
                Area& area = areas[*joins];
                area = {std::min(area.left, column), std::max(area.right, right), area.top, row};
                if (std::find(stillOpen.begin(), stillOpen.end(), *joins) == stillOpen.end()) {
                    stillOpen.push_back(*joins);
                }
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
