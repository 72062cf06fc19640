#include "engine/draw/Damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/draw/OffscreenRenderer.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

// A scene of a few things, of which `x` moves one and `tint` recolours another.
DrawList Scene(const TestTexture& texture, float x, Color tint = Colors::White, bool withBadge = true) {
    DrawList list(0.5f);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
    const Patch card{{x, 300, 200, 120}, {0, 0, 4, 4}};
    list.AddPatches({}, &texture, {&card, 1}, Colors::White);
    list.AddRect({}, {700, 1500, 200, 200}, tint);
    if (withBadge) list.AddRect({}, {900, 100, 40, 40}, Color::Hex(0xff0000, 0.5f));
    return list;
}

bool Contains(const std::vector<Rect>& areas, Vec2 point) {
    return std::any_of(areas.begin(), areas.end(), [&](const Rect& area) { return area.Contains(point); });
}

TEST(Damage, OnlyWhatChangedVisiblyIsDrawnAgain) {
    const TestTexture texture({0, 128, 0, 255});
    Damage damage;
    EXPECT_EQ(damage.Take(Scene(texture, 100)), std::vector{DrawList::Canvas}) << "the first frame is new everywhere";
    EXPECT_TRUE(damage.Take(Scene(texture, 100)).empty()) << "a frame like the last is not drawn";
    EXPECT_TRUE(damage.Take(Scene(texture, 100.6f)).empty()) << "under half a pixel";
    EXPECT_TRUE(damage.Take(Scene(texture, 100.9f)).empty()) << "still under half a pixel from what was drawn";

    const std::vector<Rect> moved = damage.Take(Scene(texture, 102.5f));
    EXPECT_TRUE(Contains(moved, {101, 310}) && Contains(moved, {301, 410})) << "both where it was and where it is";
    EXPECT_FALSE(Contains(moved, {800, 1600}) || Contains(moved, {10, 1900}));

    const std::vector<Rect> recoloured = damage.Take(Scene(texture, 102.5f, Color::Hex(0xfffffe)));
    EXPECT_TRUE(Contains(recoloured, {800, 1600}));
    EXPECT_FALSE(Contains(recoloured, {200, 350}));

    EXPECT_TRUE(Contains(damage.Take(Scene(texture, 102.5f, Color::Hex(0xfffffe), false)), {920, 120}))
        << "what is gone";
    damage.Forget();
    EXPECT_EQ(damage.Take(Scene(texture, 102.5f)), std::vector{DrawList::Canvas});
}

TEST(Damage, SlowMotionWaitsForHalfAPixelWhateverElseChanges) {
    const TestTexture texture({0, 128, 0, 255});
    Damage damage;
    damage.Take(Scene(texture, 100));
    // Each frame recolours the square, and the card creeps a fifth of a pixel.
    int drawnIn = 0;
    for (int frame = 1; frame <= 5 && drawnIn == 0; ++frame) {
        const auto tint = Color::Hex(0x101010 * static_cast<std::uint32_t>(frame));
        const std::vector<Rect> areas = damage.Take(Scene(texture, 100 + 0.4f * static_cast<float>(frame), tint));
        EXPECT_TRUE(Contains(areas, {800, 1600})) << "frame " << frame;
        if (Contains(areas, {101, 310})) drawnIn = frame;
    }
    EXPECT_EQ(drawnIn, 3) << "once it has gone 1.2 units, more than half a pixel";
}

TEST(Damage, DrawingOnlyTheChangedAreasGivesTheWholePicture) {
    const TestTexture texture({0, 128, 0, 255});
    const std::function<DrawList()> frames[] = {
        [&] { return Scene(texture, 100); },
        [&] { return Scene(texture, 130); },
        [&] { return Scene(texture, 131, Color::Hex(0x00ffff)); },
        [&] { return Scene(texture, 131, Color::Hex(0x00ffff), false); },
        [&] { return Scene(texture, 400); },
    };
    Damage damage;
    OffscreenRenderer kept, whole;
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        const DrawList list = frames[frame]();
        EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes) << "frame " << frame;
    }
}

TEST(Damage, TheAreasCoverOnlyTheChangedCells) {
    // An upright bar and a lying one, recoloured, meet in the corner of an L.
    const auto scene = [](Color tint) {
        DrawList list(0.5f);
        list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
        list.AddRect({}, {300, 300, 300, 30}, tint);
        list.AddRect({}, {300, 330, 30, 300}, tint);
        return list;
    };
    Damage damage;
    damage.Take(scene(Colors::White));
    const std::vector<Rect> areas = damage.Take(scene(Color::Hex(0xffcc00)));
    EXPECT_TRUE(Contains(areas, {590, 310}) && Contains(areas, {310, 620}));
    EXPECT_FALSE(Contains(areas, {450, 450})) << "inside the L's corner, where nothing changed";
}

TEST(Damage, ASmallChangeIsDrawnAgainOnlyAroundItself) {
    // A dot inside one cell changes its colour, and another moves across the edge between two cells.
    const auto scene = [](Color tint, float x) {
        DrawList list(0.5f);
        list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
        list.AddRect({}, {18, 18, 6, 6}, tint);
        list.AddRect({}, {x, 100, 4, 4}, Colors::White);
        return list;
    };
    const auto areaOf = [](const std::vector<Rect>& areas) {
        float area = 0;
        for (const Rect& rect : areas) area += rect.width * rect.height;
        return area;
    };
    Damage damage;
    damage.Take(scene(Colors::White, 40));
    const std::vector<Rect> recoloured = damage.Take(scene(Color::Hex(0xffcc00), 40));
    EXPECT_TRUE(Contains(recoloured, {18.5f, 18.5f}) && Contains(recoloured, {23.5f, 23.5f}));
    EXPECT_LT(areaOf(recoloured), 10.0f * 10) << "against a cell of 15 units a side";
    const std::vector<Rect> moved = damage.Take(scene(Color::Hex(0xffcc00), 43));
    EXPECT_TRUE(Contains(moved, {40.5f, 101}) && Contains(moved, {46.5f, 103}));
    EXPECT_LT(areaOf(moved), 11.0f * 8) << "against two cells";
}

// A quad creeping a third of a pixel a frame under a dot that changes each frame is drawn again only around the dot,
// so elsewhere it still shows where it was drawn: it is drawn again once it has gone half a pixel from there.
TEST(Damage, WhatCreepsUnderASmallChangeIsDrawnOnceItHasMovedVisibly) {
    const auto scene = [](float x, int shade) {
        DrawList list(1);
        list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
        list.AddRect({}, {x, 91, 12, 12}, Colors::White);
        list.AddRect({}, {x + 1, 92, 2, 2}, Color::Hex(0x101010 * static_cast<std::uint32_t>(shade)));
        return list;
    };
    OffscreenRenderer kept, whole;
    Damage damage;
    DrawList list = scene(91, 0);
    for (int frame = 0; frame <= 6; ++frame) {
        list = scene(91 + 0.3f * static_cast<float>(frame), frame);
        kept.Redraw(list, damage.Take(list));
    }
    EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes);
}

// Small things come, go, move by fractions of a unit and change colour, across the edges of cells, at scales where
// those edges fall inside pixels too.
TEST(Damage, SmallChangesDrawnInTheAreasGiveTheWholePicture) {
    for (const float pixelsPerUnit : {0.5f, 1.0f, 1.25f, 2.0f}) {
        OffscreenRenderer kept, whole;
        Damage damage;
        for (int frame = 0; frame < 24; ++frame) {
            DrawList list(pixelsPerUnit);
            list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
            list.AddRect({}, {100, 100, 300, 200}, Color::Hex(0xeeddcc));
            const auto step = static_cast<float>(frame);
            for (int dot = 0; dot < 12; ++dot) {
                if ((dot + frame) % 5 == 0) continue;
                const auto at = static_cast<float>(dot);
                const Rect bounds{88 + 29.3f * at + 3.7f * step, 95 + 17.9f * at + 1.3f * step * at, 2.5f + at, 3};
                list.AddRect({}, bounds,
                             Color::Hex(0x102030 * static_cast<std::uint32_t>(1 + (dot * frame) % 7), 0.7f));
            }
            EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes)
                << pixelsPerUnit << " pixels per unit, frame " << frame;
        }
    }
}

// Blades turning about a hub at `degrees`, and a bar turning a tenth as fast, over a row of upright cards; `sparks`
// come and go in a batch of their own.
DrawList Windmill(const TestTexture& texture, float pixelsPerUnit, float degrees, int sparks = 0) {
    DrawList list(pixelsPerUnit);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
    for (int card = 0; card < 5; ++card) {
        const Patch patch{{150 + 160.0f * static_cast<float>(card), 850, 120, 200}, {0, 0, 4, 4}};
        list.AddPatches({}, &texture, {&patch, 1}, Color::Hex(0xffeecc));
    }
    for (int blade = 0; blade < 4; ++blade) {
        const Affine turned = Affine::From({540, 960}, degrees + 90.0f * static_cast<float>(blade), {1, 1});
        list.AddRect(turned, {20, -25, 300, 50}, Color::Hex(0xeeeeee, 0.8f));
    }
    list.AddRect(Affine::From({300, 400}, degrees / 10, {1, 1}), {-200, -8, 400, 16}, Color::Hex(0xcc3300));
    for (int spark = 0; spark < sparks; ++spark) {
        const auto at = [spark](int step, int range) { return static_cast<float>(spark * step % range); };
        list.AddRect({}, {20 + at(37, 1000), 1300 + at(13, 500), 12, 12}, Colors::White);
    }
    return list;
}

TEST(Damage, ATurnedQuadMarksOnlyWhatItsOutlineTouches) {
    const TestTexture texture({0, 128, 0, 255});
    Damage damage;
    damage.Take(Windmill(texture, 0.5f, 45));
    const std::vector<Rect> areas = damage.Take(Windmill(texture, 0.5f, 47));
    const Affine blade = Affine::From({540, 960}, 45, {1, 1});
    EXPECT_TRUE(Contains(areas, blade({300, 0})));
    // Its bounds' corners off the blade.
    EXPECT_FALSE(Contains(areas, blade({300, 0}) + Vec2{-150, 0}) || Contains(areas, blade({300, 0}) + Vec2{0, -150}));
}

// Where it was drawn, a quad may show as far as it has moved unseen since; where it is now, it is drawn as it lies.
TEST(Damage, WhereAQuadIsNowIsMarkedAsItLies) {
    const auto scene = [](float x) {
        DrawList list(1);
        list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
        list.AddRect({}, {x, 300, 96.6f, 40}, Colors::White);
        return list;
    };
    Damage damage;
    damage.Take(scene(200));
    const std::vector<Rect> areas = damage.Take(scene(203));
    EXPECT_TRUE(Contains(areas, {201, 320}) && Contains(areas, {299.5f, 320}));
    EXPECT_FALSE(Contains(areas, {300.5f, 320})) << "past its right edge, four tenths of a pixel from the next cell";
}

TEST(Damage, TurningComingAndGoingQuadsDrawnInTheAreasGiveTheWholePicture) {
    const TestTexture texture({0, 128, 0, 255});
    // At a scale where the cells' edges fall inside pixels, too.
    for (const float pixelsPerUnit : {0.5f, 549.0f / 1080}) {
        Damage damage;
        OffscreenRenderer kept, whole;
        for (int frame = 0; frame < 30; ++frame) {
            // Now and then too many sparks come or go to pair what stayed.
            const int sparks = frame % 10 == 4 ? 1000 : frame % 3;
            const DrawList list = Windmill(texture, pixelsPerUnit, 3.7f * static_cast<float>(frame), sparks);
            EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes)
                << pixelsPerUnit << " pixels per unit, frame " << frame;
        }
    }
}

// The windmill under an opaque bar from `barTop` down, which hides what lies beneath it, with a badge on the bar that
// pulses; without a bar where `barTop` is none.
DrawList UnderABar(const TestTexture& texture, float pixelsPerUnit, float degrees, std::optional<float> barTop) {
    DrawList list = Windmill(texture, pixelsPerUnit, degrees);
    if (!barTop) return list;
    const Rect bar{0, *barTop, 1080, 1920 - *barTop};
    list.Hide(bar);
    list.AddRect({}, bar, Color::Hex(0x402020));
    list.AddRect({}, {600, *barTop + 40, 40, 40}, Color::Hex(0xff0000, 0.3f + 0.01f * degrees));
    return list;
}

TEST(Damage, WhatMovesUnderAnOpaqueCoverIsNotDrawnAgainThere) {
    const TestTexture texture({0, 128, 0, 255});
    Damage damage;
    damage.Take(UnderABar(texture, 1, 45, 1000));
    const std::vector<Rect> areas = damage.Take(UnderABar(texture, 1, 47, 1000));
    EXPECT_TRUE(Contains(areas, Affine::From({540, 960}, 225, {1, 1})({200, 0}))) << "a blade above the bar";
    EXPECT_FALSE(Contains(areas, Affine::From({540, 960}, 135, {1, 1})({250, 0}))) << "a blade beneath it";
    EXPECT_TRUE(Contains(areas, {620, 1060})) << "the badge above it";

    Damage uncovered;
    uncovered.Take(Windmill(texture, 1, 45));
    EXPECT_TRUE(Contains(uncovered.Take(Windmill(texture, 1, 47)), Affine::From({540, 960}, 135, {1, 1})({250, 0})));
}

TEST(Damage, QuadsUnderACoverThatComesGoesAndMovesDrawnInTheAreasGiveTheWholePicture) {
    const TestTexture texture({0, 128, 0, 255});
    for (const float pixelsPerUnit : {0.5f, 549.0f / 1080, 1.0f}) {
        Damage damage;
        OffscreenRenderer kept, whole;
        for (int frame = 0; frame < 30; ++frame) {
            const std::optional<float> barTop = frame >= 10 && frame < 13 ? std::nullopt
                                                : frame >= 21 ? std::optional(900.0f + 7.5f * static_cast<float>(frame))
                                                              : std::optional(1000.0f);
            const DrawList list = UnderABar(texture, pixelsPerUnit, 3.7f * static_cast<float>(frame), barTop);
            EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes)
                << pixelsPerUnit << " pixels per unit, frame " << frame;
        }
    }
}

// Sparks that come and go in a batch of their own and in the card's, among quads that stay and one that moves `creep`
// units a frame.
DrawList Sparks(const TestTexture& texture, int frame, float creep) {
    DrawList list(0.5f);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
    std::vector<Patch> cards;
    for (int card = 0; card < 6; ++card) {
        if (card == frame % 6) continue;
        cards.push_back({{100 + 150.0f * static_cast<float>(card), 300, 100, 80}, {0, 0, 4, 4}});
    }
    list.AddPatches({}, &texture, cards, Colors::White);
    for (int spark = 0; spark < frame % 4; ++spark) {
        list.AddRect({}, {200 + 60.0f * static_cast<float>(spark), 1200 - 7.0f * static_cast<float>(frame), 30, 30},
                     Color::Hex(0xffcc00, 0.75f));
    }
    const Patch creeping{{300 + creep * static_cast<float>(frame), 1600, 120, 120}, {0, 0, 4, 4}};
    list.AddPatches({}, &texture, {&creeping, 1}, Color::Hex(0xccffcc));
    list.AddRect({}, {50, 1800, 980, 60}, Color::Hex(0x202020));
    return list;
}

TEST(Damage, WhatComesOrGoesMarksOnlyItselfAndTheRestStaysAsDrawn) {
    const TestTexture texture({0, 128, 0, 255});
    Damage damage;
    damage.Take(Sparks(texture, 0, 0.4f));
    const std::vector<Rect> areas = damage.Take(Sparks(texture, 1, 0.4f));
    EXPECT_TRUE(Contains(areas, {150, 340}) && Contains(areas, {300, 340})) << "the card that came and the one gone";
    EXPECT_TRUE(Contains(areas, {210, 1200})) << "the spark that came";
    EXPECT_FALSE(Contains(areas, {600, 340}) || Contains(areas, {540, 1830})) << "what stayed";
    EXPECT_FALSE(Contains(areas, {360, 1660})) << "what moved by less than half a pixel";

    OffscreenRenderer kept, whole;
    Damage following;
    for (int frame = 0; frame < 24; ++frame) {
        const DrawList list = Sparks(texture, frame, 3.5f);
        EXPECT_EQ(kept.Redraw(list, following.Take(list)).bytes, whole.Render(list).bytes) << "frame " << frame;
    }
}

// At the scale of a window 549 pixels wide, the cells' edges fall inside pixels, and the edge of a pixel drawn again
// lies a little past its cell's. A panel of narrow slices, over something that moves, then has slices that begin in
// that margin.
TEST(Damage, AnAreaDrawsAllThatCoversItsPixelsPastTheCellsEdges) {
    constexpr float pixelsPerUnit = 549.0f / 1080;
    const TestTexture texture({0, 128, 0, 255});
    const auto scene = [&](float badgeX) {
        DrawList list(pixelsPerUnit);
        list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
        list.AddRect({}, {badgeX, 540, 20, 20}, Color::Hex(0xff0000, 0.5f));
        for (int slice = 0; slice < 140; ++slice) {
            const Patch patch{{100 + 3.7f * static_cast<float>(slice), 500, 3.7f, 100}, {0, 0, 4, 4}};
            list.AddPatches({}, &texture, {&patch, 1}, Color::Hex(slice % 2 ? 0xffeecc : 0xccddff));
        }
        return list;
    };
    Damage damage;
    OffscreenRenderer kept, whole;
    for (int frame = 0; frame < 40; ++frame) {
        const DrawList list = scene(90 + 13.3f * static_cast<float>(frame));
        EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes) << "frame " << frame;
    }
}

// A map dragged `scroll` units, between a top and a bottom bar that stay: stripes of land clipped to the part between
// the bars, cards on it, and a badge on the bottom bar that moves by itself.
DrawList Map(const TestTexture& texture, Vec2 scroll, float badgeX = 900) {
    DrawList list(0.5f);
    list.SetClip({0, 200, 1080, 1500});
    for (int stripe = -2; stripe < 12; ++stripe) {
        const Rect land{scroll.x - 200, scroll.y + 250.0f * static_cast<float>(stripe), 1480, 250};
        list.AddRect({}, land, Color::Hex(stripe % 2 ? 0x557733 : 0x668844));
    }
    std::vector<Patch> cards;
    for (int card = 0; card < 40; ++card) {
        const Vec2 at =
            scroll + Vec2{60 + 250.0f * static_cast<float>(card % 4), 120 + 190.0f * static_cast<float>(card / 4)};
        cards.push_back({{at.x, at.y, 130, 90}, {0, 0, 4, 4}});
    }
    list.AddPatches({}, &texture, cards, Colors::White);
    list.SetClip(DrawList::Canvas);
    list.AddRect({}, {0, 0, 1080, 200}, Color::Hex(0x202040));
    list.AddRect({}, {0, 1700, 1080, 220}, Color::Hex(0x402020));
    list.AddRect({}, {badgeX, 1750, 40, 40}, Color::Hex(0xff0000, 0.5f));
    return list;
}

TEST(Damage, ADragMovesThePictureAndDrawsOnlyWhatItUncoversAndWhatStayed) {
    const TestTexture texture({200, 180, 40, 255});
    Damage damage;
    damage.TakeMoving(Map(texture, {0, 0}));
    const auto [move, areas] = damage.TakeMoving(Map(texture, {0, -40}));
    EXPECT_EQ(move, (Damage::Move{0, -20})) << "40 units at half a pixel to the unit";
    EXPECT_FALSE(Contains(areas, {540, 900}) || Contains(areas, {100, 300})) << "what moved with the map";
    EXPECT_TRUE(Contains(areas, {540, 1690}) && Contains(areas, {540, 1910})) << "the edges of the bar that stayed";
    EXPECT_FALSE(Contains(areas, {540, 1800})) << "where the bar's own pixels were moved into it";
    EXPECT_TRUE(Contains(areas, {540, 195})) << "where the map came under the top bar";

    EXPECT_EQ(damage.TakeMoving(Map(texture, {0, -40}, 950)).move, Damage::Move{})
        << "what moves alone moves no picture";
    Damage still;
    still.TakeMoving(Map(texture, {0, 0}));
    EXPECT_TRUE(Contains(still.Take(Map(texture, {0, -40})), {125, 940})) << "unasked, it draws again where a card was";
}

TEST(Damage, APictureMovedAndDrawnWhereItAsksIsTheWholePicture) {
    const TestTexture texture({200, 180, 40, 255});
    const Vec2 scrolls[] = {{0, 0}, {0, -40}, {0, -42}, {0, -42}, {0, -300}, {0, -100}, {0, 120}, {16, 60}, {0, 60}};
    Damage damage;
    OffscreenRenderer kept, whole;
    for (std::size_t frame = 0; frame < std::size(scrolls); ++frame) {
        const DrawList list = Map(texture, scrolls[frame], 900 - 30.0f * static_cast<float>(frame));
        EXPECT_EQ(kept.Redraw(list, damage.TakeMoving(list)).bytes, whole.Render(list).bytes) << "frame " << frame;
    }
}

// The blades of a windmill, opaque, on a texture that is clear around them, with an edge of faint pixels that meets the
// clear ones where a run of clear pixels begins.
class BladesTexture final : public Texture {
public:
    explicit BladesTexture(int side, bool isDrawnReduced = false) : side(side), isDrawnReduced(isDrawnReduced) {}

    // A page reads its file for it.
    PixelSize Size() const override {
        ++sizesAsked;
        return {side, side};
    }
    int PieceCount() const override { return 1; }
    bool IsDrawnReduced() const override { return isDrawnReduced; }
    // As a page of pictures drawn with twice the canvas's detail, which is kept halved where a unit is a pixel.
    float PixelsPerUnit() const override { return isDrawnReduced ? 2 : 1; }

    Piece Paint(int) const override {
        const int first = side / 2, last = side / 2 + side / 8 - 1;
        const auto alpha = [&](int at) { return at == first || at == last ? 3 : at > first && at < last ? 255 : 0; };
        Piece piece{.bitmap = {.size = Size()}};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto a = static_cast<std::uint8_t>(std::max(alpha(x), alpha(y)));
                const std::uint8_t pixel[] = {static_cast<std::uint8_t>(a * 3 / 4), 0, a, a};
                piece.bitmap.bytes.insert(piece.bitmap.bytes.end(), std::begin(pixel), std::end(pixel));
            }
        }
        return piece;
    }

    mutable int sizesAsked = 0;

private:
    int side;
    bool isDrawnReduced;
};

// Blades turned `degrees` about a hub, over a card; small blades drawn from a larger texture's smaller copies, turning
// the other way; and a badge passing over all, at `x`.
DrawList Blades(const BladesTexture& blades, const BladesTexture& fine, const TestTexture& card, float pixelsPerUnit,
                float degrees, float x) {
    DrawList list(pixelsPerUnit);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x336699));
    const Patch cardPatch{{400, 800, 300, 300}, {0, 0, 4, 4}};
    list.AddPatches({}, &card, {&cardPatch, 1}, Color::Hex(0xffeecc));
    const Patch wheel{{-300, -300, 600, 600}, {0, 0, 64, 64}};
    list.AddPatches(Affine::From({540, 960}, degrees, {1, 1}), &blades, {&wheel, 1}, Colors::White);
    const Patch small{{-40, -40, 80, 80}, {0, 0, 256, 256}};
    list.AddPatches(Affine::From({150 + x / 3, 1500}, -degrees, {1, 1}), &fine, {&small, 1}, Colors::White);
    list.AddRect({}, {x, 900, 40, 40}, Color::Hex(0xff0000, 0.5f));
    return list;
}

TEST(Damage, WhatMovesWhereItsTextureIsClearMarksNothingThere) {
    const BladesTexture blades(64), fine(256);
    const TestTexture card({0, 128, 0, 255});
    OffscreenRenderer kept;
    Damage damage(&kept.Clearness());
    const DrawList first = Blades(blades, fine, card, 1, 10, 100);
    kept.Redraw(first, damage.Take(first));
    const int sizesAsked = blades.sizesAsked;
    const std::vector<Rect> areas = damage.Take(Blades(blades, fine, card, 1, 13, 100));
    EXPECT_EQ(blades.sizesAsked, sizesAsked) << "what the renderer keeps is asked, not the texture";
    const Affine turned = Affine::From({540, 960}, 13, {1, 1});
    EXPECT_TRUE(Contains(areas, turned({290, 20})) && Contains(areas, turned({20, 290}))) << "the blades' tips";
    EXPECT_FALSE(Contains(areas, turned({200, 200})) || Contains(areas, turned({-150, 220})))
        << "between the blades, where the texture is clear";
}

// What moved by less than half a pixel is left as it was drawn, so the picture is the whole one once the blades have
// turned visibly: the small windmill and the badge move visibly in each frame.
TEST(Damage, QuadsWithClearPartsDrawnInTheAreasGiveTheWholePicture) {
    const TestTexture card({0, 128, 0, 255});
    const float turns[] = {0, 2.5f, 0.05f, 0.05f, 0.05f, 0, 7, 0.02f, 30, 0.06f, 0.04f, 3, 0.03f, 0.03f, 2};
    // At scales whose cells' edges fall inside pixels too, and where the texture is kept halved.
    for (const float pixelsPerUnit : {1.0f, 1.25f, 0.5f}) {
        for (const bool isDrawnReduced : {false, true}) {
            const BladesTexture blades(64, isDrawnReduced), fine(256, isDrawnReduced);
            OffscreenRenderer kept, whole;
            Damage damage(&kept.Clearness());
            float degrees = 0;
            for (int frame = 0; frame < 60; ++frame) {
                const float turn = turns[static_cast<std::size_t>(frame) % std::size(turns)];
                degrees += turn;
                const float x = 100 + 23.0f * static_cast<float>(frame);
                const DrawList list = Blades(blades, fine, card, pixelsPerUnit, degrees, x);
                const Bitmap& picture = kept.Redraw(list, damage.Take(list));
                if (frame == 0 || turn >= 2) {
                    EXPECT_EQ(picture.bytes, whole.Render(list).bytes)
                        << pixelsPerUnit << " pixels per unit, " << (isDrawnReduced ? "reduced, " : "") << "frame "
                        << frame;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tarnvale
