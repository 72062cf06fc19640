#include "engine/draw/DrawList.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "support/DrawnQuads.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

void Add(DrawList& list, const Texture& texture, Rect rect, Rect source = {0, 0, 4, 4}) {
    const Patch patch{rect, source};
    list.AddPatches({}, &texture, {&patch, 1}, Colors::White);
}

TEST(DrawList, RowsOfAlternatingTexturesShareTheirBatches) {
    const TestTexture panel, icon, glyphs;
    DrawList list;
    for (float y = 0; y < 1800; y += 180) {
        Add(list, panel, {0, y, 1000, 140});
        Add(list, icon, {10, y, 100, 100});
        Add(list, glyphs, {50, y, 300, 50});
    }
    EXPECT_EQ(list.DrawCalls(), 3);

    list.Reset(1);
    Add(list, icon, {0, 0, 10, 10});
    EXPECT_EQ(DrawnQuads::All(list).size(), 1u);
}

TEST(DrawList, BatchingNeverPutsAQuadUnderAnEarlierOneThatItOverlaps) {
    const TestTexture textures[4]{TestTexture(), TestTexture(), TestTexture(), TestTexture()};
    std::mt19937 random(1);
    const auto upTo = [&](unsigned limit) { return static_cast<float>(1 + random() % limit); };
    DrawList list;
    std::vector<Rect> rects;
    for (int i = 0; i < 300; ++i) {
        rects.push_back({upTo(800), upTo(1600), upTo(200), upTo(200)});
        Add(list, textures[random() % 4], rects.back(), {.x = static_cast<float>(i)});
    }

    std::vector<int> order;
    for (const auto& quad : DrawnQuads::All(list)) order.push_back(static_cast<int>(quad.corners[0].source.x));
    ASSERT_EQ(order.size(), rects.size());
    for (std::size_t below = 0; below < order.size(); ++below) {
        for (std::size_t above = below + 1; above < order.size(); ++above) {
            ASSERT_FALSE(order[below] > order[above] && rects[order[below]].Overlaps(rects[order[above]]));
        }
    }
}

TEST(DrawList, ClippingCutsThePixelsWithTheQuad) {
    const TestTexture texture;
    DrawList list;
    list.SetClip({150, 0, 500, 125});
    Add(list, texture, {100, 100, 100, 100});

    EXPECT_EQ(DrawnQuads::Bounds(list), (Rect{150, 100, 50, 25}));
    const auto corners = DrawnQuads::All(list).at(0).corners;
    EXPECT_EQ(corners[0].source, (Vec2{2, 0}));
    EXPECT_EQ(corners[2].source, (Vec2{4, 1}));
}

TEST(DrawList, ClipsTurnedAndMirroredQuads) {
    for (const Affine& transform : {Affine::From({500, 500}, 30, {1, 1}), Affine::From({500, 500}, 0, {-1, 1})}) {
        DrawList list;
        list.SetClip({500, 0, 500, 1000});
        list.AddRect(transform, {-50, -50, 100, 100}, Colors::White);
        EXPECT_NEAR(DrawnQuads::Area(list), 5000, 1);
        EXPECT_NEAR(DrawnQuads::Bounds(list).x, 500, 0.01);
    }
}

TEST(DrawList, LeavesOutWhatCannotBeSeen) {
    DrawList list;
    list.AddRect({}, {2000, 0, 10, 10}, Colors::White);
    list.AddRect({}, {0, 0, 10, 10}, Colors::Clear);
    list.AddRect(Affine::From({}, 0, {0, 1}), {0, 0, 10, 10}, Colors::White);
    list.AddRect({}, {std::numeric_limits<float>::quiet_NaN(), 0, 10, 10}, Colors::White);
    EXPECT_EQ(list.DrawCalls(), 0);
}

}  // namespace
}  // namespace Tarnvale
