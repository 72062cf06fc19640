/*
 * Draws lists of rectangles, texture patches, pictures and text into a bitmap, then checks the
 * pixels, the bytes of texture the renderer holds and what it knows of clear areas. Noise from a
 * fixed seed is both the input and the source of the expected values, so a misplaced or badly
 * reduced pixel shows as a difference. Many tests give one renderer several lists, because what it
 * keeps depends on the lists before; there the order of the draws is part of the test. The last
 * tests load sprites and check how their pages are painted, whole or in bands.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "engine/assets/Page.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/KeptTexture.h"
#include "engine/draw/OffscreenRenderer.h"
#include "engine/host/Host.h"
#include "engine/ui/Text.h"
#include "support/ResidentMemory.h"
#include "support/TempDirectory.h"
#include "support/TestLog.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

// Pixels are four bytes each, in rows without padding: at width 540, pixel (25, 25) starts at 4 *
// (25 * 540 + 25) = 54100. `at` throws past the end of the image, but an x beyond the width reads
// from the next row instead.
std::vector<int> ColorAt(const Bitmap& image, int x, int y) {
    const auto* pixel = &image.bytes.at(4 * (y * image.size.width + x));
    return {pixel[0], pixel[1], pixel[2]};
}

// Allows 2 either way in a channel, so 128 takes 126 to 130, which leaves room for rounding in the
// blending.
auto IsColor(int red, int green, int blue) {
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    return testing::ElementsAre(near(red), near(green), near(blue));
}

// Opaque noise of odd size, which no misplaced pixel leaves unchanged.
class Noise final : public Texture {
public:
    // Neither side divides by 2 or 3, so reduced copies have to round up: 19 x 12 at half size and
    // 25 x 16 at two thirds.
    static constexpr PixelSize Sides{37, 23};

    explicit Noise(bool isDrawnReduced, float pixelsPerUnit = 1)
        : isDrawnReduced(isDrawnReduced), pixelsPerUnit(pixelsPerUnit) {}

    PixelSize Size() const override { return Sides; }
    int PieceCount() const override { return 1; }
    bool IsDrawnReduced() const override { return isDrawnReduced; }
    float PixelsPerUnit() const override { return pixelsPerUnit; }
    Piece Paint(int) const override { return {.bitmap = Pixels()}; }

    // Starts from the same seed at each call, so a test can call it again for the expected pixels
    // and get the bytes that Paint gave the renderer.
    static Bitmap Pixels() {
        Bitmap bitmap{Sides};
        std::uint32_t state = 12345;
        for (int i = 0; i < Sides.width * Sides.height; ++i) {
            for (int channel = 0; channel < 3; ++channel) {
                // The state wraps at 32 bits, and the byte is taken from its top because the low
                // bits of such a generator repeat after short periods.
                state = state * 1664525 + 1013904223;
                bitmap.bytes.push_back(static_cast<std::uint8_t>(state >> 24));
            }
            bitmap.bytes.push_back(255);
        }
        return bitmap;
    }

private:
    bool isDrawnReduced;
    float pixelsPerUnit;
};

// The largest difference from `expected` in any channel, over the pixels that the noise covers whole at this scale.
int LargestDifference(const Bitmap& image, float pixelsPerUnit, const auto& expected) {
    int largest = 0;
    // The noise must lie at the origin, as DrawNoise puts it. The last row and column are left
    // out, since they may be covered in part: at 0.5 the noise measures 18.5 x 11.5 pixels, so x
    // stops at 16 and y at 9.
    for (int y = 0; y < int(Noise::Sides.height * pixelsPerUnit) - 1; ++y) {
        for (int x = 0; x < int(Noise::Sides.width * pixelsPerUnit) - 1; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const int drawn = image.bytes.at(4 * (y * image.size.width + x) + channel);
                largest = std::max(largest, std::abs(drawn - expected(x, y, channel)));
            }
        }
    }
    return largest;
}

// At half size, each pixel of the target lies where four of the noise's meet.
int DifferenceFromHalfSize(const Bitmap& image) {
    const Bitmap noise = Noise::Pixels();
    const auto at = [&](int x, int y, int channel) {
        return int(noise.bytes.at(4 * (y * Noise::Sides.width + x) + channel));
    };
    // Adding 2 before dividing by 4 rounds the mean to the nearest: a sum of 11 gives 3, where
    // plain division gives 2.
    return LargestDifference(image, 0.5f, [&](int x, int y, int channel) {
        return (at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) + at(2 * x, 2 * y + 1, channel) +
                at(2 * x + 1, 2 * y + 1, channel) + 2) /
               4;
    });
}

int DifferenceFromFullSize(const Bitmap& image) {
    const Bitmap noise = Noise::Pixels();
    return LargestDifference(image, 1, [&](int x, int y, int channel) {
        return int(noise.bytes.at(4 * (y * Noise::Sides.width + x) + channel));
    });
}

// Draws the noise with one unit to a texel, so `pixelsPerUnit` alone sets how much it is reduced.
// The renderer is the caller's, because tests go on to ask it for TextureBytes or to draw at
// another scale.
Bitmap DrawNoise(OffscreenRenderer& renderer, const Noise& noise, float pixelsPerUnit) {
    DrawList list(pixelsPerUnit);
    const Rect whole{0, 0, float(Noise::Sides.width), float(Noise::Sides.height)};
    const Patch patch{whole, whole};
    list.AddPatches({}, &noise, {&patch, 1}, Colors::White);
    return renderer.Render(list);
}

void Cover(DrawList& list, const Texture& texture, Rect rect, Blend blend = Blend::Cover) {
    // The first rectangle is the place on the canvas, the second the part of the texture: its
    // first 4 x 4 pixels are stretched over `rect`.
    const Patch patch{rect, {0, 0, 4, 4}};
    list.AddPatches({}, &texture, {&patch, 1}, Colors::White, blend);
}

TEST(Renderer, BlendsColoursTexturesAndPictures) {
    // The colour is premultiplied: red 128 with alpha 128 is full red at half strength. Laid over
    // blue it gives red 128 and blue 255 * (1 - 128 / 255) = 127, while Blend::Add leaves the blue
    // at 255.
    const TestTexture halfRed({128, 0, 0, 128});
    DrawList list(0.5f);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x0000ff));
    list.AddRect({}, {0, 0, 100, 100}, Color::Hex(0x00ff00, 0.5f));
    Cover(list, halfRed, {100, 0, 100, 100});
    Cover(list, halfRed, {200, 0, 100, 100}, Blend::Add);
    list.AddPicture({}, {0, 200, 20, 20}, *Sprite::Load("Icons/coin"));

    const Bitmap image = OffscreenRenderer().Render(list);
    EXPECT_EQ(image.size, (PixelSize{540, 960}));
    // A pixel spans two canvas units here, so x = 25, 75 and 125 fall in the squares that start at
    // 0, 100 and 200.
    EXPECT_THAT(ColorAt(image, 25, 25), IsColor(0, 128, 127));
    EXPECT_THAT(ColorAt(image, 75, 25), IsColor(128, 0, 127));
    EXPECT_THAT(ColorAt(image, 125, 25), IsColor(128, 0, 255));
    EXPECT_GT(ColorAt(image, 5, 105)[0], 200) << "a much reduced coin is still golden";
    EXPECT_THAT(ColorAt(image, 539, 959), IsColor(0, 0, 255));
}

TEST(Renderer, DrawsWithBlueFirstForADesktopThatTakesItSo) {
    const TestTexture halfRed({128, 0, 0, 128});
    DrawList list(0.5f);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x3366cc));
    Cover(list, halfRed, {100, 0, 100, 100});
    list.AddPicture({}, {0, 200, 300, 300}, *Sprite::Load("Icons/coin"));

    // With the first and third bytes swapped back, the picture must equal the default order's
    // exactly, so blending may not round differently between the two orders.
    Bitmap blueFirst = Renderer(Raster::Order::BlueFirst).Render(list);
    for (std::size_t i = 0; i + 3 < blueFirst.bytes.size(); i += 4)
        std::swap(blueFirst.bytes[i], blueFirst.bytes[i + 2]);
    EXPECT_EQ(blueFirst.bytes, Renderer().Render(list).bytes);
}

TEST(Renderer, DrawsALetterInsideItsOutlineAtEverySize) {
    OffscreenRenderer renderer;
    Text text({.font = "Quicksand", .size = 200, .outline = 12, .outlineColor = Color::Hex(0xff0000)}, "I");
    for (const float pixelsPerUnit : {0.5f, 1.0f}) {
        DrawList list(pixelsPerUnit);
        text.Draw(list, {.size = {400, 400}});
        const Bitmap image = renderer.Render(list);
        const auto at = [&](float x) { return ColorAt(image, int(x * pixelsPerUnit), int(200 * pixelsPerUnit)); };
        // The points are in canvas units: 219 becomes pixel 109 at half size and must still hit
        // the red outline. Nothing is drawn behind the letter, so black at 230 means that the
        // outline has ended.
        EXPECT_THAT(at(200), IsColor(255, 255, 255));
        EXPECT_THAT(at(219), IsColor(255, 0, 0));
        EXPECT_THAT(at(230), IsColor(0, 0, 0));
    }
}

TEST(Renderer, AnOutlineClosesASmallCounterWithoutLeavingAHole) {
    Text text({.font = "CherryBomb", .size = 60, .outline = 7}, "o");
    DrawList list;
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x00ff00));
    text.Draw(list, {.size = {100, 100}});
    const Bitmap image = OffscreenRenderer().Render(list);
    // A hole would show the canvas, whose green of 255 stands far above its red of 0. Comparing
    // the two channels finds that without fixing the colours of the letter and its outline.
    for (int y = 45; y < 70; ++y) EXPECT_LE(ColorAt(image, 50, y)[1], ColorAt(image, 50, y)[0] + 2) << y;
}

TEST(Renderer, ReleasesUnusedTexturesWhenNewOnesNeedTheMemory) {
    // 4096 * 4096 pixels of 4 bytes take 64 MiB. The total is the same after the second texture,
    // so the first must have been let go, although the list just before drew it.
    constexpr std::int64_t large = 64 << 20;
    const TestTexture first({}, 4096), second({}, 4096);
    OffscreenRenderer renderer;
    for (const TestTexture* texture : {&first, &second}) {
        DrawList list(0.1f);
        Cover(list, *texture, {0, 0, 100, 100});
        renderer.Render(list);
        EXPECT_EQ(renderer.TextureBytes(), large);
    }
}

TEST(Renderer, TheRoomThatPiecesHaveYetToFillTakesNoMemory) {
    if (!ResidentMemory::IsLetGo()) GTEST_SKIP() << "the system does not take memory back here";
    const TestTexture sheet({}, 4096);
    OffscreenRenderer renderer;
    DrawList list(0.1f);
    Cover(list, sheet, {0, 0, 100, 100});
    // Measured after the texture and the list exist, so the difference is what Render adds.
    // TextureBytes counts the sheet's full 64 MiB, while the process may gain less than 4 MiB:
    // room set aside but not yet written must not become resident.
    const std::int64_t before = ResidentMemory::Bytes();
    renderer.Render(list);
    EXPECT_EQ(renderer.TextureBytes(), 64 << 20);
    EXPECT_LT(ResidentMemory::Bytes() - before, 4 << 20) << "only the piece in its corner";
}

TEST(Renderer, LetsGoOfWhatOnlyAnEarlierSceneDrewOnceTheNextHasSettled) {
    // One noise kept whole takes 3404 bytes, so the total divided by this tells how many of the
    // three are held.
    constexpr std::int64_t each = 37 * 23 * 4;
    const Noise title(true), kit(true), map(true);
    Renderer renderer;
    const auto draw = [&](std::initializer_list<const Noise*> textures) {
        DrawList list(1);
        for (const Noise* noise : textures) {
            const Rect whole{0, 0, float(Noise::Sides.width), float(Noise::Sides.height)};
            const Patch patch{whole, whole};
            list.AddPatches({}, noise, {&patch, 1}, Colors::White);
        }
        return renderer.Render(list);
    };
    const Bitmap first = draw({&title});
    draw({&title, &kit});
    // Title and kit come from the earlier scene. The kit is drawn just once after this call, which
    // is enough to keep it when the title goes.
    renderer.BeginScene();
    draw({&map, &kit});
    // Counts from 1 because the list with map and kit was the first of the new scene. After
    // SceneSettlingLists lists the title is still held, and the next one drops it.
    for (int list = 1; list < Renderer::SceneSettlingLists; ++list) draw({&map});
    EXPECT_EQ(renderer.TextureBytes(), 3 * each) << "kept while the scene settles";
    draw({&map});
    EXPECT_EQ(renderer.TextureBytes(), 2 * each) << "the kit, which this scene drew too, stays";
    EXPECT_EQ(draw({&title}).bytes, first.bytes) << "taken in again alike";
    EXPECT_EQ(renderer.TextureBytes(), 3 * each);
}

TEST(Renderer, KeepsAPageHalvedWhereTheCanvasIsDrawnAtHalfSizeAndItLooksTheSame) {
    constexpr std::int64_t whole = 37 * 23 * 4, halved = 19 * 12 * 4;
    const Noise page(true), text(false);
    // One renderer for each texture, so that a total stands for a single texture. The page goes
    // from half to full size and back, which shows that the kept copy is replaced and not added
    // to: 912 bytes, 3404, then 912 again.
    OffscreenRenderer pageRenderer, textRenderer;
    EXPECT_LE(DifferenceFromHalfSize(DrawNoise(textRenderer, text, 0.5f)), 1);
    EXPECT_EQ(textRenderer.TextureBytes(), whole) << "only a texture drawn reduced is halved";

    EXPECT_LE(DifferenceFromHalfSize(DrawNoise(pageRenderer, page, 0.5f)), 2);
    EXPECT_EQ(pageRenderer.TextureBytes(), halved);
    EXPECT_LE(DifferenceFromFullSize(DrawNoise(pageRenderer, page, 1)), 1) << "a larger window loads it whole again";
    EXPECT_EQ(pageRenderer.TextureBytes(), whole);
    EXPECT_LE(DifferenceFromHalfSize(DrawNoise(pageRenderer, page, 0.5f)), 2);
    EXPECT_EQ(pageRenderer.TextureBytes(), halved);
}

TEST(Renderer, KeepsAPageOfFewerPixelsPerUnitAtTwoThirdsWhereHalvingWouldBlurIt) {
    // What decides is the canvas scale divided by the page's: 0.5 / 0.75 is 0.67 and keeps two
    // thirds, 0.4 / 0.75 is 0.53 and keeps half, while 0.8 and 1 keep the page whole. The last
    // case, 0.7, keeps two thirds, so the copy may be slightly coarser than what is drawn.
    const struct {
        float pagePixelsPerUnit, canvasPixelsPerUnit;
        PixelSize kept;
    } cases[] = {
        {0.75f, 0.5f, {25, 16}},  // two thirds of 37 x 23, rounded up
        {0.75f, 0.4f, {19, 12}}, {0.75f, 0.6f, {37, 23}}, {0.5f, 0.5f, {37, 23}}, {1, 0.7f, {25, 16}},
    };
    for (const auto& [pagePixelsPerUnit, canvasPixelsPerUnit, kept] : cases) {
        const Noise page(true, pagePixelsPerUnit);
        // A new renderer for each case, so that the total counts nothing kept from the case
        // before.
        OffscreenRenderer renderer;
        DrawNoise(renderer, page, canvasPixelsPerUnit);
        EXPECT_EQ(renderer.TextureBytes(), kept.width * kept.height * 4)
            << pagePixelsPerUnit << " at " << canvasPixelsPerUnit;
    }
}

// A page of noise large enough that rows of its reduced copies fill pages of memory.
class LargeNoise final : public Texture {
public:
    // A row of a half-size copy takes 256 * 4 = 1024 bytes, so four rows fill a memory page of 4
    // KiB; at a quarter size it takes eight.
    static constexpr int Side = 512;

    PixelSize Size() const override { return {Side, Side}; }
    int PieceCount() const override { return 1; }
    bool IsDrawnReduced() const override { return true; }
    Piece Paint(int) const override {
        Piece piece{.bitmap = {Size()}};
        std::uint32_t state = 777;
        for (int i = 0; i < Side * Side; ++i) {
            state = state * 1664525 + 1013904223;
            piece.bitmap.bytes.insert(piece.bitmap.bytes.end(), {std::uint8_t(state >> 24), std::uint8_t(state >> 16),
                                                                 std::uint8_t(state >> 8), 255});
        }
        return piece;
    }
};

TEST(Renderer, KeepsOfThePageCopiesOnlyTheRowsDrawnSmallAndDrawsThemAlike) {
    // 1 MiB for the page itself. A copy with both sides halved takes a quarter of that, 256 KiB,
    // and one halved again a sixteenth, 64 KiB.
    constexpr std::int64_t whole = LargeNoise::Side * LargeNoise::Side * 4;
    const LargeNoise page;
    const auto draw = [&](OffscreenRenderer& renderer, std::initializer_list<Patch> patches) {
        DrawList list(1);
        list.AddPatches({}, &page, {patches.begin(), patches.size()}, Colors::White);
        return renderer.Render(list);
    };
    // A band across the page at an eighth of its size, part of one at a quarter, its foot at an eighth, and a piece at
    // full size. The band's rows are made first, the others' later.
    const Patch band{{10, 10, 64, 8}, {0, 40, 512, 64}};
    const std::initializer_list<Patch> parts{band,
                                             {{100, 100, 32, 8}, {50, 301, 128, 32}},
                                             {{10, 400, 64, 4}, {0, 480, 512, 32}},
                                             {{200, 200, 300, 200}, {0, 0, 300, 200}}};
    OffscreenRenderer partly, wholly;
    // Draws the entire page at a quarter and at an eighth of its size, which fills both copies.
    // `wholly` is then the reference that `partly`, with few rows made, must match byte for byte.
    draw(wholly, {{{0, 0, 128, 128}, {0, 0, 512, 512}}, {{0, 200, 64, 64}, {0, 0, 512, 512}}});
    EXPECT_EQ(wholly.TextureBytes(), whole + whole / 4 + whole / 16) << "both copies whole";
    // Drawn alone first, so that the next list finds some rows of a copy already made and has to
    // add others to them.
    draw(partly, {band});
    EXPECT_EQ(draw(partly, parts).bytes, draw(wholly, parts).bytes);
    EXPECT_LT(partly.TextureBytes(), whole + whole / 16) << "of the copies, little more than the rows drawn";
    EXPECT_GT(partly.TextureBytes(), whole);
}

// The same noise, which may be painted in bands.
class BandedNoise final : public Texture {
public:
    // Splits the 512 rows into six bands: five of 96 rows and a last one of 32, which starts at
    // row 480.
    static constexpr int Rows = 96;

    PixelSize Size() const override { return whole.Size(); }
    int PieceCount() const override { return 1; }
    bool IsDrawnReduced() const override { return true; }
    Piece Paint(int) const override { return whole.Paint(0); }
    int BandRows() const override { return Rows; }
    Piece PaintBand(int index) const override {
        // Counted because a band painted again looks the same in the picture as one that was kept.
        ++painted;
        const Bitmap all = whole.Paint(0).bitmap;
        // The last band is cut at the foot of the page: index 5 starts at 480 and gets min(96, 512
        // - 480) = 32 rows.
        const int top = index * Rows, rows = std::min(Rows, all.size.height - top);
        const auto rowBytes = std::ptrdiff_t(all.size.width) * 4;
        return {0,
                top,
                {{all.size.width, rows},
                 {all.bytes.begin() + top * rowBytes, all.bytes.begin() + (top + rows) * rowBytes}}};
    }

    mutable int painted = 0;

private:
    LargeNoise whole;
};

TEST(Renderer, PaintsOfAPageOnlyTheBandsDrawnAndDrawsThemAlike) {
    const LargeNoise whole;
    // Source rows 20 to 59 lie in band 0, rows 320 to 351 in band 3 and rows 500 to 511 in band 5,
    // so `first` needs two bands and `more` needs three.
    const BandedNoise banded;
    // A piece near the top at full size, and one halfway down drawn small from the copies; then one at the foot.
    const std::initializer_list<Patch> first{{{10, 10, 100, 40}, {0, 20, 100, 40}},
                                             {{200, 300, 32, 8}, {50, 320, 128, 32}}},
        more{{{10, 10, 100, 40}, {0, 20, 100, 40}},
             {{200, 300, 32, 8}, {50, 320, 128, 32}},
             {{300, 100, 200, 12}, {0, 500, 512, 12}}};
    for (const float pixelsPerUnit : {1.0f, 0.7f, 0.5f}) {
        const auto draw = [&](OffscreenRenderer& renderer, const Texture& page, std::initializer_list<Patch> patches) {
            DrawList list(pixelsPerUnit);
            list.AddPatches({}, &page, {patches.begin(), patches.size()}, Colors::White);
            return renderer.Render(list);
        };
        OffscreenRenderer inBands, atOnce;
        EXPECT_EQ(draw(inBands, banded, first).bytes, draw(atOnce, whole, first).bytes) << pixelsPerUnit;
        EXPECT_LT(inBands.TextureBytes(), atOnce.TextureBytes() / 2) << "two bands of six, " << pixelsPerUnit;
        EXPECT_EQ(draw(inBands, banded, more).bytes, draw(atOnce, whole, more).bytes) << pixelsPerUnit;
        const std::int64_t three = inBands.TextureBytes();
        // Bands 0, 3 and 5 hold 96 + 96 + 32 = 224 of the page's 512 rows, about 44 percent.
        EXPECT_LT(three, atOnce.TextureBytes() * 2 / 3) << "three of six, " << pixelsPerUnit;
        // Draws BandLapseLists + 1 lists without the foot, enough for its band to lapse, while the
        // two bands that `first` uses stay.
        for (int list = 0; list <= KeptTexture::BandLapseLists; ++list) draw(inBands, banded, first);
        EXPECT_LT(inBands.TextureBytes(), three) << "the foot, not drawn for a while, let go";
        EXPECT_EQ(draw(inBands, banded, more).bytes, draw(atOnce, whole, more).bytes) << "and painted again alike";
        EXPECT_EQ(inBands.TextureBytes(), three);
        // Lists with nothing in them count towards the lapse as well.
        for (int list = 0; list <= KeptTexture::BandLapseLists; ++list) inBands.Render(DrawList(pixelsPerUnit));
        EXPECT_LT(inBands.TextureBytes(), three / 2) << "a page not drawn at all lets go of every band";
        EXPECT_EQ(draw(inBands, banded, more).bytes, draw(atOnce, whole, more).bytes);
    }
    // At each of the three scales, with new renderers: 2 bands for `first`, 1 for the foot, 1 when
    // the foot is painted again and 3 after the empty lists. That makes 7, and 3 * 7 = 21.
    EXPECT_EQ(banded.painted, 21) << "each band once, the foot again, and then all three";
}

// At two thirds, each pixel of the target covers one and a half of the noise's each way.
TEST(Renderer, APageKeptAtTwoThirdsDrawsTheMeansOfThePixelsThatEachCovers) {
    const Noise page(true, 1);
    OffscreenRenderer renderer;
    constexpr float scale = 2.0f / 3;
    const Bitmap image = DrawNoise(renderer, page, scale);
    // Stops the test on failure, because the means worked out below hold for a page kept at 25 x
    // 16 and would say nothing about another size.
    ASSERT_EQ(renderer.TextureBytes(), 25 * 16 * 4);
    const Bitmap noise = Noise::Pixels();
    const auto at = [&](int x, int y, int channel) {
        return int(noise.bytes.at(4 * (y * Noise::Sides.width + x) + channel));
    };
    // Over a pixel's one and a half: a whole one and half of the next, or half of one and a whole one.
    const auto weighted = [](int along) { return along % 2 == 0 ? std::pair{2, 1} : std::pair{1, 2}; };
    EXPECT_LE(LargestDifference(image, scale,
                                [&](int x, int y, int channel) {
                                    // Pixel x covers the texels from 1.5x to 1.5x + 1.5. For x = 1
                                    // that is 1.5 to 3, half of texel 1 and the whole of texel 2,
                                    // so `left` is 1 and the weights are 1 and 2.
                                    const int left = 3 * x / 2, top = 3 * y / 2;
                                    const auto [first, second] = weighted(x);
                                    const auto [upper, lower] = weighted(y);
                                    const int sum =
                                        upper * (first * at(left, top, channel) + second * at(left + 1, top, channel)) +
                                        lower * (first * at(left, top + 1, channel) +
                                                 second * at(left + 1, top + 1, channel));
                                    // The weights add up to 3 each way, so 9 together; adding 4
                                    // first rounds to the nearest.
                                    return (sum + 4) / 9;
                                }),
              2);
}

// A clip edge just beside a turned picture's corner cuts off a sliver whose two corners almost meet. Inside the clip,
// the picture must look as it does drawn whole.
TEST(Renderer, ATurnedPictureCutBesideItsCornerIsDrawnAsWhole) {
    constexpr float pixelsPerUnit = 0.5f;
    const Noise noise(false);
    const Rect picture{0, 0, 300, 190};
    const Patch patch{picture, {0, 0, float(Noise::Sides.width), float(Noise::Sides.height)}};
    std::uint32_t state = 2024;
    const auto random = [&state](float low, float high) {
        state = state * 1664525 + 1013904223;
        // The top 24 bits fit a float exactly, and dividing by 2 to the 24th gives a fraction from
        // 0 to just under 1.
        return low + (high - low) * static_cast<float>(state >> 8) / float(1 << 24);
    };
    OffscreenRenderer renderer;
    int wrong = 0, compared = 0;
    for (int drawing = 0; drawing < 40; ++drawing) {
        const Affine transform = Affine::From({random(300, 700), random(400, 1400)}, random(0, 360), {1, 1});
        const Vec2 corners[] = {transform(picture.TopLeft()), transform({picture.Right(), picture.y}),
                                transform({picture.Right(), picture.Bottom()}),
                                transform({picture.x, picture.Bottom()})};
        const Vec2 corner = corners[drawing % 4];
        // The sign goes with the side that is cut: clips moved at the left or top start 0.002 past
        // the corner, and those moved at the right or bottom end 0.002 short of it. Drawing 5, for
        // example, takes the picture's top right corner and a clip whose right edge is at corner.x
        // - 0.002.
        const float beside = drawing % 8 < 4 ? 0.002f : -0.002f;
        Rect clip{0, 0, 1080, 1920};
        switch (drawing / 4 % 4) {
            // The width stays 1080 although the left edge has moved, so this rectangle can reach
            // past the canvas. The comparison below takes its bounds from the list's own clip
            // instead.
            case 0: clip = {corner.x + beside, 0, 1080, 1920}; break;
            case 1: clip = {0, 0, corner.x + beside, 1920}; break;
            case 2: clip = {0, corner.y + beside, 1080, 1920}; break;
            default: clip = {0, 0, 1080, corner.y + beside}; break;
        }
        DrawList whole(pixelsPerUnit), clipped(pixelsPerUnit);
        whole.AddPatches(transform, &noise, {&patch, 1}, Colors::White);
        clipped.SetClip(clip);
        clipped.AddPatches(transform, &noise, {&patch, 1}, Colors::White);
        const Bitmap expected = renderer.Render(whole), drawn = renderer.Render(clipped);
        // Pixels a pixel or more inside both the clip and the picture, whose edges the cut may move by a hair.
        const Rect inside = clipped.Clip();
        // Takes a pixel's centre back into the picture's own unturned rectangle, where being
        // inside is a plain comparison with its sides.
        const Affine toPicture = transform.Inverse();
        const float margin = 1 / pixelsPerUnit;
        for (int y = int(std::ceil(inside.y * pixelsPerUnit)) + 1; y < int(inside.Bottom() * pixelsPerUnit) - 1; ++y) {
            for (int x = int(std::ceil(inside.x * pixelsPerUnit)) + 1; x < int(inside.Right() * pixelsPerUnit) - 1;
                 ++x) {
                const Vec2 at = toPicture({(float(x) + 0.5f) / pixelsPerUnit, (float(y) + 0.5f) / pixelsPerUnit});
                if (at.x < margin || at.y < margin || at.x > picture.width - margin || at.y > picture.height - margin)
                    continue;
                ++compared;
                const std::size_t pixel = 4 * std::size_t(y * expected.size.width + x);
                for (std::size_t channel = 0; channel < 3; ++channel)
                    wrong += std::abs(expected.bytes[pixel + channel] - drawn.bytes[pixel + channel]) > 2;
            }
        }
    }
    // Guards against a pass with almost nothing compared. The picture covers 150 x 95 pixels, so
    // 40 drawings could give 570,000 at most, and cuts and margins take some of that away.
    EXPECT_GT(compared, 100'000);
    EXPECT_EQ(wrong, 0) << "of " << compared << " pixels";
}

TEST(Renderer, KnowsWhereTheTexturesItDrewFromAreClear) {
    const TestTexture texture({0, 128, 0, 255}, 64);  // painted only in its corner
    DrawList list(1);
    const Patch patch{{100, 100, 64, 64}, {0, 0, 64, 64}};
    list.AddPatches({}, &texture, {&patch, 1}, Colors::White);
    OffscreenRenderer renderer;
    // The reference is taken before Render, so the same object has to show what the renderer
    // learns later.
    const Clearness& clearness = renderer.Clearness();
    const Clearness::Drawing drawing{texture.Id(), 1, 1, {0, 0, 64, 64}};
    // Not knowing counts as not clear: the answer here is no for the very area that is found clear
    // after drawing.
    EXPECT_FALSE(clearness.IsClear(drawing, {40, 40, 8, 8})) << "before it is drawn from";
    renderer.Render(list);
    EXPECT_TRUE(clearness.IsClear(drawing, {40, 40, 8, 8}));
    EXPECT_FALSE(clearness.IsClear(drawing, {5, 5, 8, 8})) << "where filtering reads the corner";
    EXPECT_FALSE(clearness.IsClear({texture.Id(), 2, 1, {0, 0, 64, 64}}, {40, 40, 8, 8})) << "a piece not taken in";
    EXPECT_FALSE(clearness.IsClear({texture.Id(), 1, 1, {-8, 0, 64, 64}}, {40, 40, 8, 8}))
        << "a quad whose corners lie off the texture";
}

// Clear but for a pixel at its foot, and painted in bands: one not painted yet is not known to be clear.
class BandedClear final : public Texture {
public:
    static constexpr int Rows = 96;

    PixelSize Size() const override { return {64, 3 * Rows}; }
    int PieceCount() const override { return 1; }
    bool IsDrawnReduced() const override { return true; }
    Piece Paint(int) const override { return PaintBand(0); }
    int BandRows() const override { return Rows; }
    Piece PaintBand(int index) const override {
        // The vector starts as zeros, so the band is transparent. In band 2 the last pixel alone,
        // at (63, 287), is then made opaque.
        Piece band{0, index * Rows, {{64, Rows}, std::vector<std::uint8_t>(64 * Rows * 4)}};
        if (index == 2) std::fill_n(band.bitmap.bytes.end() - 4, 4, 255);
        return band;
    }
};

TEST(Renderer, KnowsNoBandOfAPageClearUntilItIsPainted) {
    const BandedClear page;
    DrawList list(1);
    const Patch patch{{100, 100, 64, 40}, {0, 0, 64, 40}};
    list.AddPatches({}, &page, {&patch, 1}, Colors::White);
    OffscreenRenderer renderer;
    renderer.Render(list);
    const Clearness::Drawing drawing{page.Id(), 1, 1, {0, 0, 64, 40}};
    EXPECT_TRUE(renderer.Clearness().IsClear(drawing, {8, 8, 16, 16})) << "the top band, painted";
    // Rows 230 to 245 lie in band 2 and are in fact clear, as the opaque pixel is in row 287. The
    // answer must still be no while that band is unpainted.
    EXPECT_FALSE(renderer.Clearness().IsClear(drawing, {8, 230, 16, 16})) << "the foot, not painted";
}

TEST(Renderer, SavesAPngOrSaysWhyNot) {
    const TempDirectory directory;
    OffscreenRenderer renderer;
    renderer.SavePng(DrawList(0.1f), directory.PathOf("shot.png"));
    EXPECT_THAT(directory.Read("shot.png"), testing::StartsWith("\x89PNG"));
    // The directory `missing` is not there, so the file cannot be created, and the caller has to
    // learn of it through an exception.
    EXPECT_THROW(renderer.SavePng(DrawList(0.1f), directory.PathOf("missing/shot.png")), std::runtime_error);
}

TEST(Sprite, APageHasThePixelsPerUnitOfItsLeastDetailedPicture) {
    EXPECT_FLOAT_EQ(Sprite::Load("Icons/coin")->colored.page->PixelsPerUnit(), 1);
    EXPECT_NEAR(Sprite::Load("Districts/district_001/farm")->colored.page->PixelsPerUnit(), 0.75f, 0.001f);
}

TEST(Sprite, APageIsPaintedInBandsAsItIsWhole) {
    const Texture& page = *Sprite::Load("Districts/district_001/farm")->colored.page;
    // Has to stop the test: with 0 rows to a band, the loop below would stay at row 0 and not end.
    ASSERT_GT(page.BandRows(), 0);
    const Bitmap whole = page.Paint(0).bitmap;
    std::vector<std::uint8_t> bands;
    for (int band = 0; band * page.BandRows() < whole.size.height; ++band) {
        const auto [x, y, bitmap] = page.PaintBand(band);
        EXPECT_EQ(y, band * page.BandRows());
        bands.insert(bands.end(), bitmap.bytes.begin(), bitmap.bytes.end());
    }
    EXPECT_TRUE(bands == whole.bytes);
}

TEST(Sprite, APageThatSaysItsBandsWronglyIsPaintedWhole) {
    std::ifstream file(Host::AssetDirectory() + "/art/Plane.0.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // In a PNG, a chunk's type follows its length, which is four bytes with the highest first, so
    // the length to damage starts at layout - 4.
    const std::size_t layout = bytes.find("baNd");
    ASSERT_NE(layout, std::string::npos);
    bytes.replace(layout - 4, 4, "\xff\xff\xff\xf0");  // a length no page takes
    const TempDirectory directory;
    directory.Write("damaged.png", bytes);
    const Page page(directory.PathOf("damaged.png"), 1);
    // The peak is compared and not the current size, because a huge buffer already freed again
    // would otherwise go unseen.
    const std::int64_t peak = ResidentMemory::Peak();
    EXPECT_EQ(page.BandRows(), 0);
    EXPECT_LT(ResidentMemory::Peak() - peak, std::int64_t{64} << 20) << "nor does it take what the length says";
}

TEST(Sprite, OnlyLoadingAnUnknownPictureIsAnError) {
    EXPECT_FALSE(Sprite::Find("Icons/unheard-of"));
    // Asked before Load runs, so that an error logged by Find cannot be taken for Load's.
    EXPECT_FALSE(TestLog::TakeError("unheard-of"));
    EXPECT_FALSE(Sprite::Load("Icons/unheard-of"));
    EXPECT_TRUE(TestLog::TakeError("unheard-of"));
}

}  // namespace
}  // namespace Tarnvale
