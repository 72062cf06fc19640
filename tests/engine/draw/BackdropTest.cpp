#include "engine/draw/Backdrop.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/draw/Damage.h"
#include "engine/draw/OffscreenRenderer.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

// Land of `land`'s colour, and a card at `x` above it.
DrawList Scene(const TestTexture& card, Color land, float x) {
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
    for (int list = 1; list < Backdrop::SettledLists; ++list) {
        EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 10.0f * static_cast<float>(list)), size), 0u)
            << "not yet settled";
    }
    EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 40), size), 1u) << "the land, and not the moving card";
    EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 50), size), 1u);
    EXPECT_EQ(backdrop.Follow(Scene(card, Color::Hex(0xeeeeee), 50), size), 0u) << "the land changed";
    for (int list = 0; list < Backdrop::SettledLists; ++list) backdrop.Follow(Scene(card, Colors::White, 50), size);
    EXPECT_EQ(backdrop.Follow(Scene(card, Colors::White, 50), size), 2u) << "all of it";
}

// The land changes once it has been held for a while, and the card stops for a few frames.
DrawList Frame(const TestTexture& card, int frame) {
    const Color land = Color::Hex(0x336699), newLand = Color::Hex(0x996633);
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
    Bitmap byOne, byMany, atLeisure;
    for (int frame = 0; frame < 12; ++frame) {
        const DrawList list = Frame(card, frame);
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
    const auto isBar = [&](int x, int y) { return surface[static_cast<std::size_t>(y * Pitch + x)] == Bar; };
    EXPECT_TRUE(isBar(Left - 1, Top) && isBar(Left + size.width, Top + 10) && isBar(Left, Top - 1) &&
                isBar(Left + 5, Top + size.height));
}

}  // namespace
}  // namespace Tarnvale
