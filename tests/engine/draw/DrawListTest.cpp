/*
 * Exercises how a DrawList batches, clips, drops and hides quads, without rendering anything. Each
 * test adds quads to a fresh list, then checks its draw calls, batches and covers, or the quads
 * that DrawnQuads reads back from it. Order matters throughout: a clip acts on quads added after
 * it, and a cover is judged against what was added before it.
 */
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
    // Ten rows, 40 units apart, so a later row's panel can join the first panel's batch without
    // going under an icon or glyphs it overlaps. Within a row the three overlap, which fixes the
    // order of the batches: 30 quads, three draw calls.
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
        // The source's x carries the index of the quad, so that its place in the order added can
        // be read back after batching has moved it.
        Add(list, textures[random() % 4], rects.back(), {.x = static_cast<float>(i)});
    }

    std::vector<int> order;
    for (const auto& quad : DrawnQuads::All(list)) order.push_back(static_cast<int>(quad.corners[0].source.x));
    ASSERT_EQ(order.size(), rects.size());
    for (std::size_t below = 0; below < order.size(); ++below) {
        for (std::size_t above = below + 1; above < order.size(); ++above) {
            // A higher index drawn first is a reordering, allowed only where the two rectangles do
            // not overlap.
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
    // The clip takes 50 of 100 units off the left and leaves 25 of 100 in height, so the
    // four-pixel source runs from 2 to 4 across and 0 to 1 down.
    EXPECT_EQ(corners[0].source, (Vec2{2, 0}));
    EXPECT_EQ(corners[2].source, (Vec2{4, 1}));
}

TEST(DrawList, ClipsTurnedAndMirroredQuads) {
    for (const Affine& transform : {Affine::From({500, 500}, 30, {1, 1}), Affine::From({500, 500}, 0, {-1, 1})}) {
        DrawList list;
        list.SetClip({500, 0, 500, 1000});
        list.AddRect(transform, {-50, -50, 100, 100}, Colors::White);
        // The clip's left edge passes through the centre of the square, so half of its 10000
        // remains at any angle.
        EXPECT_NEAR(DrawnQuads::Area(list), 5000, 1);
        EXPECT_NEAR(DrawnQuads::Bounds(list).x, 500, 0.01);
    }
}

TEST(DrawList, LeavesOutWhatCannotBeSeen) {
    DrawList list;
    list.AddRect({}, {2000, 0, 10, 10}, Colors::White);
    list.AddRect({}, {0, 0, 10, 10}, Colors::Clear);
    // A zero scale across leaves the quad no area.
    list.AddRect(Affine::From({}, 0, {0, 1}), {0, 0, 10, 10}, Colors::White);
    // Comparisons with NaN are false, so a test for lying outside the bounds would not catch this
    // one.
    list.AddRect({}, {std::numeric_limits<float>::quiet_NaN(), 0, 10, 10}, Colors::White);
    EXPECT_EQ(list.DrawCalls(), 0);
}

// Two covers, the second dropping quads that the first has beneath it: each still knows which of those that stay lie
// beneath it, and what is added after a cover never does.
TEST(DrawList, ACoverKnowsWhatLiesBeneathItThroughTheQuadsThatLaterCoversDrop) {
    const TestTexture land, bar;
    DrawList list;
    Add(list, land, {0, 0, 100, 100});     // 0: beneath both, though under neither
    Add(list, land, {500, 500, 10, 10});   // 1: wholly under the second, dropped
    Add(list, land, {0, 450, 1000, 100});  // 2: partly under both
    list.Hide({0, 400, 1080, 60});
    Add(list, land, {200, 0, 100, 100});  // joins the land's batch after the first cover: above it
    list.Hide({0, 480, 1080, 100});
    Add(list, bar, {0, 480, 1080, 100});

    ASSERT_EQ(list.Covers().size(), 2u);
    ASSERT_EQ(list.Batches()[0].quads.size(), 3u);
    const auto beneath = [&](const DrawList::Cover& cover) {
        std::vector<bool> of;
        for (std::size_t q = 0; q < 3; ++q) of.push_back(cover.IsOver(0, q));
        return of;
    };
    // Three quads lay beneath this cover until the second dropped one; a count left at three would
    // wrongly take in the quad added later.
    EXPECT_EQ(beneath(list.Covers()[0]), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(beneath(list.Covers()[1]), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(list.Covers()[1].IsOver(1, 0)) << "drawn after it";

    list.Reset(1);
    EXPECT_TRUE(list.Covers().empty());
}

}  // namespace
}  // namespace Tarnvale
