#include "engine/draw/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/draw/ClearRuns.h"

namespace Tarnvale {
namespace {

using Raster::Pixel;
using Raster::PixelOf;
using Raster::Vertex;

Bitmap Black(int width, int height) {
    Bitmap picture{{width, height}};
    for (int i = 0; i < width * height; ++i) picture.bytes.insert(picture.bytes.end(), {0, 0, 0, 255});
    return picture;
}

Pixel At(const Bitmap& picture, int x, int y) {
    Pixel pixel;
    std::memcpy(&pixel, picture.bytes.data() + (y * picture.size.width + x) * 4, sizeof pixel);
    return pixel;
}

// A square turned by `degrees` about (32, 32), as two triangles that share a diagonal or as one polygon.
void FillTurnedSquare(Bitmap& picture, float degrees, Pixel color, const Raster::PixelRect& clip = {0, 0, 64, 64},
                      bool isOnePolygon = false) {
    const float turn = degrees * 3.14159265f / 180;
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const float angle = turn + static_cast<float>(i) * 3.14159265f / 2;
        corners[i] = {32 + 20.3f * std::cos(angle), 32 + 20.3f * std::sin(angle)};
    }
    if (isOnePolygon) {
        Raster::Fill(picture, clip, corners, nullptr, color);
        return;
    }
    Raster::Fill(picture, clip, {corners[0], corners[1], corners[2]}, nullptr, color);
    Raster::Fill(picture, clip, {corners[0], corners[2], corners[3]}, nullptr, color);
}

TEST(Raster, TrianglesThatShareAnEdgeFillEachPixelOnce) {
    const Pixel halfRed = PixelOf(128, 0, 0, 128);
    for (const float degrees : {0.0f, 30.0f, 45.0f, 90.0f, 171.5f}) {
        Bitmap picture = Black(64, 64);
        FillTurnedSquare(picture, degrees, halfRed);
        std::set<Pixel> colors;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) colors.insert(At(picture, x, y));
        }
        EXPECT_EQ(colors, (std::set{PixelOf(0, 0, 0, 255), PixelOf(128, 0, 0, 255)})) << degrees << " degrees";

        Bitmap whole = Black(64, 64);
        FillTurnedSquare(whole, degrees, halfRed, {0, 0, 64, 64}, true);
        EXPECT_EQ(whole.bytes, picture.bytes) << "as one polygon, " << degrees << " degrees";
    }
}

TEST(Raster, APixelCentreOnASharedEdgeGoesToThePolygonRightOfItOrBelow) {
    const Pixel red = PixelOf(255, 0, 0, 255), blue = PixelOf(0, 0, 255, 255);
    Bitmap across = Black(5, 1), down = Black(1, 5);
    Raster::Fill(across, {0, 0, 5, 1}, {{0, 0}, {2.5f, 0}, {2.5f, 1}, {0, 1}}, nullptr, red);
    Raster::Fill(across, {0, 0, 5, 1}, {{2.5f, 0}, {5, 0}, {5, 1}, {2.5f, 1}}, nullptr, blue);
    Raster::Fill(down, {0, 0, 1, 5}, {{0, 0}, {1, 0}, {1, 2.5f}, {0, 2.5f}}, nullptr, red);
    Raster::Fill(down, {0, 0, 1, 5}, {{0, 2.5f}, {1, 2.5f}, {1, 5}, {0, 5}}, nullptr, blue);
    EXPECT_EQ(At(across, 1, 0), red);
    EXPECT_EQ(At(across, 2, 0), blue);
    EXPECT_EQ(At(down, 0, 1), red);
    EXPECT_EQ(At(down, 0, 2), blue);
}

// Premultiplied pixels of every alpha, clear ones among them.
Bitmap NoiseBitmap(int width, int height) {
    Bitmap noise{{width, height}};
    std::uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) {
        state = state * 1103515245 + 12345;
        const auto alpha = static_cast<std::uint8_t>(state >> 24 < 40 ? 0 : state >> 24);
        for (int channel = 0; channel < 3; ++channel)
            noise.bytes.push_back(static_cast<std::uint8_t>((state >> (8 * channel)) % (alpha + 1u)));
        noise.bytes.push_back(alpha);
    }
    return noise;
}

// A translucent square, a turned texture, and an upright one at about the size of its pixels, tinted, enlarged and at
// half that size, inside `clip`.
void DrawScene(Bitmap& picture, const Raster::PixelRect& clip) {
    static const Bitmap texture{{2, 2}, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0}};
    static const Bitmap noise = NoiseBitmap(66, 66);
    FillTurnedSquare(picture, 20, PixelOf(0, 90, 40, 200), clip);
    Raster::Fill(picture, clip, {{3.3f, 2, 0, 0}, {60, 9.5f, 1, 0}, {12, 61, 0, 1}}, &texture,
                 PixelOf(255, 255, 255, 255));
    const Vertex upright[4] = {{0.3f, 1.2f, 0, 0}, {63.8f, 1.2f, 1, 0}, {63.8f, 62.7f, 1, 1}, {0.3f, 62.7f, 0, 1}};
    for (const Pixel tint : {PixelOf(255, 255, 255, 255), PixelOf(200, 150, 30, 220)}) {
        Raster::Fill(picture, clip, {upright[0], upright[1], upright[2]}, &noise, tint);
        Raster::Fill(picture, clip, {upright[0], upright[2], upright[3]}, &noise, tint);
    }
    // Enlarged, and at about half the size of its pixels.
    const Vertex large[4] = {{-5.5f, 3, 0, 0}, {85.1f, 3, 1, 0}, {85.1f, 93.6f, 1, 1}, {-5.5f, 93.6f, 0, 1}};
    Raster::Fill(picture, clip, {large[0], large[1], large[2]}, &noise, PixelOf(128, 128, 128, 128));
    Raster::Fill(picture, clip, {large[0], large[2], large[3]}, &noise, PixelOf(128, 128, 128, 128));
    const Vertex half[4] = {{0.7f, 30.2f, 0, 0}, {33.9f, 30.2f, 1, 0}, {33.9f, 63, 1, 1}, {0.7f, 63, 0, 1}};
    Raster::Fill(picture, clip, {half[0], half[1], half[2]}, &noise, PixelOf(255, 255, 255, 255));
    Raster::Fill(picture, clip, {half[0], half[2], half[3]}, &noise, PixelOf(255, 255, 255, 255));
}

TEST(Raster, APixelIsDrawnAlikeWhateverClipItIsDrawnIn) {
    Bitmap whole = Black(64, 64), parts = Black(64, 64);
    DrawScene(whole, {0, 0, 64, 64});
    // Cut so that rows begin and end at every pixel of a group of four.
    for (const Raster::PixelRect clip :
         {Raster::PixelRect{0, 0, 64, 20}, {0, 20, 17, 44}, {17, 20, 2, 44}, {19, 20, 3, 44}, {22, 20, 42, 44}}) {
        DrawScene(parts, clip);
    }
    EXPECT_EQ(parts.bytes, whole.bytes);

    // In columns of one pixel, each pixel is drawn alone, where wider spans draw neighbours together.
    Bitmap columns = Black(64, 64);
    for (int x = 0; x < 64; ++x) DrawScene(columns, {x, 0, 1, 64});
    EXPECT_EQ(columns.bytes, whole.bytes) << "in columns of one pixel";
}

// Noise with clear stretches every 97 pixels that begin and end at every pixel of a run, which the rows above and below
// share in part, and whole rows that are clear; and between them opaque stretches, as inside a picture.
Bitmap NoiseWithClearAndOpaqueStretches(int width, int height) {
    Bitmap noise = NoiseBitmap(width, height);
    const auto pixel = [&](int x, int y) { return noise.bytes.begin() + (y * width + x) * 4; };
    for (int y = 0; y < height; ++y) {
        const bool isClear = y % 9 == 4;
        const int length = isClear ? width : 9 + y * 3 % 20;
        for (int start = isClear ? 0 : y * 5 % 30; start < width; start += 97) {
            for (int x = start; x < std::min(width, start + length); ++x) std::fill_n(pixel(x, y), 4, 0);
            if (isClear) continue;
            for (int x = start + 40 + y % 7; x < std::min(width, start + 75 - y % 5); ++x) pixel(x, y)[3] = 255;
        }
    }
    return noise;
}

TEST(Raster, PassingOverClearRunsUnreadDrawsWhatReadingEachPixelDraws) {
    const Bitmap noise = NoiseWithClearAndOpaqueStretches(66, 66);
    ClearRuns clear(noise.size);
    clear.Update(noise, {0, 0, 66, 66});
    ASSERT_TRUE(clear.IsClear({8, 4, 48, 1}));
    const auto upright = [](float left, float top, float right, float bottom, float fromU = 0, float toU = 1) {
        return std::array<Vertex, 4>{
            Vertex{left, top, fromU, 0}, {right, top, toU, 0}, {right, bottom, toU, 1}, {left, bottom, fromU, 1}};
    };
    struct Case {
        const char* name;
        std::array<Vertex, 4> corners;
        Pixel tint = PixelOf(255, 255, 255, 255);
        Raster::PixelRect clip{0, 0, 80, 80};
    };
    const Pixel white = PixelOf(255, 255, 255, 255);
    // Where the rows stay on the texture.
    const Raster::PixelRect onIt{1, 1, 64, 64};
    const Case cases[] = {
        {"at about its size", upright(0.3f, 1.2f, 66.1f, 62.7f)},
        {"on its pixels, where a pixel meets the edge of a run exactly", upright(0, 0.5f, 66, 66.5f), white, onIt},
        {"mirrored on its pixels", upright(0, 0.5f, 66, 66.5f, 1, 0), white, onIt},
        {"at twice its size exactly", upright(0, 0, 132, 132), white, {1, 1, 79, 79}},
        {"tinted", upright(0.3f, 1.2f, 66.1f, 62.7f), PixelOf(200, 150, 30, 220)},
        {"enlarged", upright(-5.5f, 3, 85.1f, 93.6f)},
        {"at half its size", upright(0.7f, 30.2f, 33.9f, 63)},
        {"at a third of its size", upright(1.1f, 4.4f, 23.3f, 26.6f)},
        {"mirrored", upright(2.6f, 0.4f, 70.2f, 71.9f, 1, 0)},
        {"partly off it", upright(-3.1f, 2.2f, 74.9f, 60.3f, -0.1f, 1.15f)},
        {"turned", {Vertex{3.3f, 2, 0, 0}, {60, 9.5f, 1, 0}, {52.7f, 68.5f, 1, 1}, {-4, 61, 0, 1}}},
    };
    // Whole rows, several pixels at once where the processor takes them, against one pixel at a time with every pixel
    // read.
    for (const auto& [name, corners, tint, clip] : cases) {
        Bitmap general = Black(80, 80), passing = Black(80, 80);
        for (int x = clip.x; x < clip.Right(); ++x)
            Raster::Fill(general, {x, clip.y, 1, clip.height}, corners, &noise, tint);
        Raster::Fill(passing, clip, corners, &noise, tint, &clear);
        EXPECT_EQ(passing.bytes, general.bytes) << name;
    }
}

TEST(Raster, LevelRowsOfEveryLengthAndStartDrawWhatOnePixelAtATimeDraws) {
    constexpr int Width = 620, Height = 48;
    const Bitmap noise = NoiseWithClearAndOpaqueStretches(700, 12);
    ClearRuns clear(noise.size);
    clear.Update(noise, {0, 0, 700, 12});
    // Level rows from x = -0.3 to `right`, `step` texture pixels apart, wholly on the texture.
    const auto level = [&](float step, float right, bool isMirrored = false) {
        const float width = static_cast<float>(noise.size.width);
        float fromU = 3.1f / width, toU = fromU + (right + 0.3f) * step / width;
        if (isMirrored) std::swap(fromU, toU);
        return std::array<Vertex, 4>{Vertex{-0.3f, -0.7f, fromU, 0.05f},
                                     {right, -0.7f, toU, 0.05f},
                                     {right, Height + 0.4f, toU, 0.95f},
                                     {-0.3f, Height + 0.4f, fromU, 0.95f}};
    };
    struct Case {
        const char* name;
        std::array<Vertex, 4> corners;
        Pixel tint = PixelOf(255, 255, 255, 255);
    };
    const Case cases[] = {
        {"enlarged twice", level(0.5f, 620.6f)},
        {"enlarged twice, mirrored", level(0.5f, 620.6f, true)},
        {"enlarged a little, tinted", level(0.77f, 620.6f), PixelOf(200, 150, 30, 220)},
        {"on its pixels, a whole pixel a step", level(1, 619.7f)},
        {"one to one, mirrored", level(0.999f, 620.6f, true)},
        {"reduced a little", level(1.07f, 620.6f)},
        {"at half its size, mirrored", level(2, 330.2f, true)},
        {"at under half its size", level(2.6f, 250.4f)},
    };
    // Each row split at a different place, so that its parts start at every pixel of a group and end at every pixel
    // of a group, of a chunk of columns and of a stretch of clear runs, against one pixel at a time.
    for (const auto& [name, corners, tint] : cases) {
        for (const ClearRuns* runs : std::array<const ClearRuns*, 2>{nullptr, &clear}) {
            Bitmap general = Black(Width, Height), parts = Black(Width, Height);
            for (int x = 0; x < Width; ++x) Raster::Fill(general, {x, 0, 1, Height}, corners, &noise, tint, runs);
            for (int y = 0; y < Height; ++y) {
                const int split = y * 37 % 300;
                Raster::Fill(parts, {0, y, split, 1}, corners, &noise, tint, runs);
                Raster::Fill(parts, {split, y, Width - split, 1}, corners, &noise, tint, runs);
            }
            EXPECT_EQ(parts.bytes, general.bytes) << name << (runs ? ", passing over clear runs" : "");
        }
    }
}

TEST(Raster, TurnedRowsDrawnSeveralPixelsAtOnceDrawWhatEachPixelAloneDraws) {
    const Bitmap noise = NoiseWithClearAndOpaqueStretches(66, 66);
    ClearRuns clear(noise.size);
    clear.Update(noise, {0, 0, 66, 66});
    // Turned about the middle of what it is drawn on, which is translucent in places, reading the texture from `from`
    // to `to` across and down: the rows wholly on it, and some that leave it near the edges.
    const auto turned = [](float degrees, float side, float from, float to) {
        const float turn = degrees * 3.14159265f / 180;
        std::array<Vertex, 4> corners;
        const float us[4] = {from, to, to, from}, vs[4] = {from, from, to, to};
        for (int i = 0; i < 4; ++i) {
            const float angle = turn + static_cast<float>(i) * 3.14159265f / 2 - 3.14159265f * 3 / 4;
            corners[i] = {48.3f + side * 0.7071f * std::cos(angle), 47.6f + side * 0.7071f * std::sin(angle), us[i],
                          vs[i]};
        }
        return corners;
    };
    const Pixel tints[] = {PixelOf(255, 255, 255, 255), PixelOf(200, 150, 30, 220)};
    int strip = 2;
    for (const float degrees : {0.4f, 7.0f, 30.0f, 45.0f, 90.0f, 133.0f, 200.0f, 271.5f, 330.0f}) {
        // Reduced, at about its size, and enlarged.
        for (const float side : {21.0f, 52.5f, 88.0f}) {
            for (const Pixel tint : tints) {
                const auto corners = turned(degrees, side, side > 80 ? 0 : 0.1f, side > 80 ? 1 : 0.9f);
                Bitmap whole = NoiseBitmap(96, 96), alone = whole, strips = whole;
                Raster::Fill(whole, {0, 0, 96, 96}, corners, &noise, tint, &clear);
                for (int x = 0; x < 96; ++x) Raster::Fill(alone, {x, 0, 1, 96}, corners, &noise, tint, &clear);
                // Strips of two to seven pixels, so that rows begin and end at every pixel of a group of four.
                for (int x = 0; x < 96; x += strip) Raster::Fill(strips, {x, 0, strip, 96}, corners, &noise, tint);
                strip = strip % 7 + 2;
                EXPECT_EQ(whole.bytes, alone.bytes) << degrees << " degrees, " << side << " pixels a side";
                EXPECT_EQ(strips.bytes, alone.bytes) << "in strips, " << degrees << " degrees, " << side << " pixels";
            }
        }
    }
}

TEST(Raster, BlendsPremultipliedAndAddedLightStopsAtWhite) {
    struct Case {
        Pixel under, over, expected;
    };
    const Case cases[] = {
        {PixelOf(0, 0, 255, 255), PixelOf(128, 0, 0, 128), PixelOf(128, 0, 127, 255)},
        {PixelOf(10, 20, 30, 255), PixelOf(200, 100, 50, 255), PixelOf(200, 100, 50, 255)},
        {PixelOf(200, 200, 0, 255), PixelOf(128, 100, 0, 0), PixelOf(255, 255, 0, 255)},
        {PixelOf(200, 200, 0, 255), PixelOf(0, 0, 0, 0), PixelOf(200, 200, 0, 255)},
    };
    for (const auto& [under, over, expected] : cases) {
        Bitmap picture{{4, 4}};
        for (int i = 0; i < 16; ++i) {
            picture.bytes.resize(picture.bytes.size() + 4);
            std::memcpy(picture.bytes.data() + i * 4, &under, 4);
        }
        Raster::Fill(picture, {0, 0, 4, 4}, {{0, 0}, {4, 0}, {0, 4}}, nullptr, over);
        EXPECT_EQ(At(picture, 0, 0), expected);
        EXPECT_EQ(At(picture, 3, 3), under) << "outside the triangle";
    }
}

TEST(Raster, FiltersBetweenTheFourNearestPixelsAndHoldsTheEdge) {
    // Red and blue side by side, stretched over eight pixels: red up to the middle of the red pixel, blue from that of
    // the blue one, and a blend between.
    Bitmap texture{{2, 1}, {255, 0, 0, 255, 0, 0, 255, 255}};
    Bitmap picture = Black(8, 1);
    Raster::Fill(picture, {0, 0, 8, 1}, {{0, 0, 0, 0}, {16, 0, 2, 0}, {0, 16, 0, 2}}, &texture,
                 PixelOf(255, 255, 255, 255));
    EXPECT_EQ(At(picture, 0, 0), PixelOf(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 1, 0), PixelOf(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 6, 0), PixelOf(0, 0, 255, 255));
    EXPECT_EQ(At(picture, 7, 0), PixelOf(0, 0, 255, 255));
    const Pixel middle = At(picture, 3, 0);
    EXPECT_EQ(middle & 0xFF, 159u) << "three eighths of the way from red to blue at the centre of the fourth";
}

}  // namespace
}  // namespace Tarnvale
