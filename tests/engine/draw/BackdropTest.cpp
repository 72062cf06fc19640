/*
 * Takes a Backdrop by hand through its cycle, then compares pictures drawn by whole renderers.
 * Follow is given each frame's list and tells how much of its start has stayed still long enough
 * to hold. TakeSquaresToCompose then names the squares a part needs that are not held yet, Into
 * gives the pixels to fill, and CopyInto copies what is held and returns the rest. Squares no
 * longer asked for lapse as further lists are followed. The last three tests redraw only what
 * Damage names, frame after frame.
 */
#include "engine/draw/Backdrop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/draw/Damage.h"
#include "engine/draw/OffscreenRenderer.h"
#include "support/ResidentMemory.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

// Land of `land`'s colour, and a card at `x` above it.
DrawList Scene(const TestTexture& card, Color land, float x) {
    // At half a pixel to the unit the canvas is 540 by 960 pixels. The land goes in first, so it
    // is the bottom that can be held while the card moves.
    DrawList list(0.5f);
    list.AddRect({}, DrawList::Canvas, land);
    const Patch patch{{x, 300, 200, 120}, {0, 0, 4, 4}};
    list.AddPatches({}, &card, {&patch, 1}, Colors::White);
    return list;
}

TEST(Backdrop, HoldsTheBottomWhileItStaysStill) {
    const TestTexture card({0, 100, 0, 200});
    const PixelSize size{540, 960};
    Backdrop backdrop;
    // One list short of settling. The card moves in each, so only the land can count as still, and
    // the next list is the first to hold it.
    for (int list = 1; list < Backdrop::SettledLists; ++list) {
        EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 10.0f * static_cast<float>(list)), size), 0u)
            << "not yet settled";
    }
    EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 40), size), 1u) << "the land, and not the moving card";
    EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 50), size), 1u);
    EXPECT_EQ(backdrop.Follow(Scene(card, Color::Hex(0xeeeeee), 50), size), 0u) << "the land changed";
    // The change of land started the count anew, so the white land and the card, now at 50 in
    // every list, settle together.
    for (int list = 0; list < Backdrop::SettledLists; ++list) backdrop.Follow(Scene(card, Colors::White, 50), size);
    EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 50), size), 2u) << "all of it";
}

TEST(Backdrop, KeepsOnlyTheSquaresThatPartsOfThePictureAskForAndLetsThemGo) {
    const TestTexture card({0, 100, 0, 200});
    const PixelSize size{540, 960};
    constexpr std::int64_t SquareBytes = Backdrop::TileSize * Backdrop::TileSize * 4;
    Backdrop backdrop;
    for (int list = 0; list < Backdrop::SettledLists; ++list) backdrop.Follow(Scene(card, Colors::White, 50), size);
    Bitmap picture{size, std::vector<std::uint8_t>(540 * 960 * 4)};
    const Raster::PixelRect whole{0, 0, 540, 960}, small{40, 40, 50, 20};

    EXPECT_TRUE(backdrop.TakeSquaresToCompose(whole).empty()) << "drawn once, as when the window opens";
    std::int64_t bare = 0;
    for (const auto& rect : backdrop.CopyInto(Raster::TargetOf(picture), whole)) bare += rect.width * rect.height;
    EXPECT_EQ(bare, 540 * 960) << "all of it drawn on black";

    backdrop.Follow(Scene(card, Colors::White, 50), size);
    // The part spans x from 40 to 90 and y from 40 to 60, so with squares of 32 it touches the one
    // from 32 to 64 and the one from 64 to 96.
    const std::vector<Raster::PixelRect> asked = backdrop.TakeSquaresToCompose(small);
    EXPECT_EQ(asked, (std::vector<Raster::PixelRect>{{32, 32, 32, 32}, {64, 32, 32, 32}})) << "asked for apart";
    EXPECT_EQ(backdrop.Bytes(), 2 * SquareBytes);
    EXPECT_TRUE(backdrop.CopyInto(Raster::TargetOf(picture), small).empty()) << "all of it copied";

    // One list more than LapseLists. Only the square at 32, 32 is asked for in them, and it is
    // held already, so nothing is left to compose.
    for (int list = 0; list <= Backdrop::LapseLists; ++list) {
        backdrop.Follow(Scene(card, Colors::White, 50), size);
        EXPECT_TRUE(backdrop.TakeSquaresToCompose({40, 40, 10, 10}).empty());
    }
    EXPECT_EQ(backdrop.Bytes(), SquareBytes) << "the square asked for lately, and not the other";
    for (int list = 0; list <= Backdrop::LapseLists; ++list) backdrop.Follow(Scene(card, Colors::White, 50), size);
    EXPECT_EQ(backdrop.Bytes(), 0);
}

TEST(Backdrop, GivesTheMemoryOfTheSquaresItLetsGoBackToTheSystem) {
    if (!ResidentMemory::IsLetGo()) GTEST_SKIP() << "the system does not take memory back here";
    const TestTexture card({0, 100, 0, 200});
    const PixelSize size{2160, 3840};
    Backdrop backdrop;
    for (int list = 0; list < Backdrop::SettledLists; ++list) backdrop.Follow(Scene(card, Colors::White, 50), size);
    const std::int64_t before = ResidentMemory::Bytes();
    // All but the whole picture, which is not composed.
    for (const Raster::PixelRect& square : backdrop.TakeSquaresToCompose({0, 0, 2160, 3840 - 1})) {
        // A square is found by its place in the picture, and writing each of its pixels makes the
        // system back the memory with real pages.
        const Raster::Target into = backdrop.Into(square);
        for (int y = square.y; y < square.Bottom(); ++y) std::fill_n(into.Row(y) + square.x, square.width, 1u);
    }
    const std::int64_t composed = backdrop.Bytes();
    // Without this the last check could pass merely because the measure does not see the squares.
    ASSERT_GT(ResidentMemory::Bytes() - before, composed * 9 / 10);
    // Every other column of squares is asked for again, and the others lapse.
    for (int list = 0; list <= Backdrop::LapseLists; ++list) {
        backdrop.Follow(Scene(card, Colors::White, 50), size);
        // A part one pixel wide touches one column of squares: of 68 columns 32 wide, 34 stay,
        // half the bytes, which leaves some room under six tenths.
        for (int x = 0; x < 2160; x += 2 * Backdrop::TileSize) backdrop.TakeSquaresToCompose({x, 0, 1, 3840 - 1});
    }
    ASSERT_LT(backdrop.Bytes(), composed * 6 / 10);
    EXPECT_LT(ResidentMemory::Bytes() - before, composed * 6 / 10);
}

// The land changes once it has been held for a while, and the card stops for a few frames.
DrawList Frame(const TestTexture& card, int frame) {
    const Color land = Color::Hex(0x336699), newLand = Color::Hex(0x996633);
    // The card goes from 100 to 128 in steps of 7 units, or 3.5 pixels, and rests from frame 4 on;
    // the land changes at frame 7.
    return Scene(card, frame < 7 ? land : newLand, 100 + 7.0f * static_cast<float>(std::min(frame, 4)));
}

TEST(Backdrop, DrawingOnItGivesTheWholePicture) {
    const TestTexture card({0, 100, 0, 200});
    Damage damage;
    OffscreenRenderer kept, whole;
    for (int frame = 0; frame < 12; ++frame) {
        const DrawList list = Frame(card, frame);
        EXPECT_EQ(kept.Redraw(list, damage.Take(list)).bytes, whole.Render(list).bytes) << "frame " << frame;
    }
}

TEST(Backdrop, DrawingOnManyThreadsGivesTheSamePixels) {
    const TestTexture card({0, 100, 0, 200});
    Damage damage;
    Renderer alone, shared(Raster::Order::RedFirst, 4), leisurely(Raster::Order::RedFirst, 4);
    leisurely.SetHurried(false);
    // Kept from frame to frame, since Redraw paints only the areas and the rest must still be
    // there from before.
    Bitmap byOne, byMany, atLeisure;
    for (int frame = 0; frame < 12; ++frame) {
        const DrawList list = Frame(card, frame);
        // Taken once for all three: a second Take of the same list would find nothing changed.
        const std::vector<Rect> areas = damage.Take(list);
        EXPECT_EQ(shared.Redraw(list, areas, byMany), alone.Redraw(list, areas, byOne)) << "frame " << frame;
        leisurely.Redraw(list, areas, atLeisure);
        EXPECT_EQ(byMany.bytes, byOne.bytes) << "frame " << frame;
        EXPECT_EQ(atLeisure.bytes, byOne.bytes) << "frame " << frame;
    }
}

// As into a window's surface: rows longer than the canvas's, and the canvas between bars.
TEST(Backdrop, DrawingIntoPixelsKeptElsewhereGivesTheWholePictureAndLeavesTheBarsAlone) {
    const TestTexture card({0, 100, 0, 200});
    const PixelSize size = Renderer::CanvasPixels(0.5f);
    constexpr int Left = 7, Top = 3, Pitch = 560;
    constexpr Raster::Pixel Bar = 0x5a5a5a5a;
    std::vector<Raster::Pixel> surface(static_cast<std::size_t>(Pitch * (size.height + 2 * Top)), Bar);
    const Raster::Target target{surface.data() + Top * Pitch + Left, Pitch, size};
    Damage damage;
    OffscreenRenderer whole;
    Renderer shared(Raster::Order::RedFirst, 4);
    for (int frame = 0; frame < 12; ++frame) {
        const DrawList list = Frame(card, frame);
        shared.Redraw(list, damage.Take(list), target);
        const Bitmap expected = whole.Render(list);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            wrong += std::memcmp(target.Row(y), expected.bytes.data() + y * size.width * 4, size.width * 4ul) != 0;
        }
        EXPECT_EQ(wrong, 0) << "rows, frame " << frame;
    }
    // Counted in the surface's own columns and rows: the pixels looked at lie just outside the
    // canvas, at x 6 and 547 and at y 2 and 963.
    const auto isBar = [&](int x, int y) { return surface[static_cast<std::size_t>(y * Pitch + x)] == Bar; };
    EXPECT_TRUE(isBar(Left - 1, Top) && isBar(Left + size.width, Top + 10) && isBar(Left, Top - 1) &&
                isBar(Left + 5, Top + size.height));
}

}  // namespace
}  // namespace Tarnvale
