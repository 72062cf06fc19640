#include <gmock/gmock.h>

#include "engine/draw/DrawList.h"
#include "engine/draw/OffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "support/TempDirectory.h"
#include "support/TestLog.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

std::vector<int> ColorAt(const Bitmap& image, int x, int y) {
    const auto* pixel = &image.bytes.at(4 * (y * image.size.width + x));
    return {pixel[0], pixel[1], pixel[2]};
}

auto IsColor(int red, int green, int blue) {
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    return testing::ElementsAre(near(red), near(green), near(blue));
}

void Cover(DrawList& list, const Texture& texture, Rect rect, Blend blend = Blend::Cover) {
    const Patch patch{rect, {0, 0, 4, 4}};
    list.AddPatches({}, &texture, {&patch, 1}, Colors::White, blend);
}

TEST(Renderer, BlendsColoursTexturesAndPictures) {
    const TestTexture halfRed({128, 0, 0, 128});
    DrawList list(0.5f);
    list.AddRect({}, DrawList::Canvas, Color::Hex(0x0000ff));
    list.AddRect({}, {0, 0, 100, 100}, Color::Hex(0x00ff00, 0.5f));
    Cover(list, halfRed, {100, 0, 100, 100});
    Cover(list, halfRed, {200, 0, 100, 100}, Blend::Add);
    list.AddPicture({}, {0, 200, 20, 20}, *Sprite::Load("Icons/coin"));

    const Bitmap image = OffscreenRenderer().Render(list);
    EXPECT_EQ(image.size, (PixelSize{540, 960}));
    EXPECT_THAT(ColorAt(image, 25, 25), IsColor(0, 128, 127));
    EXPECT_THAT(ColorAt(image, 75, 25), IsColor(128, 0, 127));
    EXPECT_THAT(ColorAt(image, 125, 25), IsColor(128, 0, 255));
    EXPECT_GT(ColorAt(image, 5, 105)[0], 200) << "a much reduced coin is still golden";
    EXPECT_THAT(ColorAt(image, 539, 959), IsColor(0, 0, 255));
}

TEST(Renderer, DrawsALetterInsideItsOutlineAtEverySize) {
    OffscreenRenderer renderer;
    Text text({.font = "Quicksand", .size = 200, .outline = 12, .outlineColor = Color::Hex(0xff0000)}, "I");
    for (const float pixelsPerUnit : {0.5f, 1.0f}) {
        DrawList list(pixelsPerUnit);
        text.Draw(list, {.size = {400, 400}});
        const Bitmap image = renderer.Render(list);
        const auto at = [&](float x) { return ColorAt(image, int(x * pixelsPerUnit), int(200 * pixelsPerUnit)); };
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
    for (int y = 45; y < 70; ++y) EXPECT_LE(ColorAt(image, 50, y)[1], ColorAt(image, 50, y)[0] + 2) << y;
}

TEST(Renderer, ReleasesUnusedTexturesWhenNewOnesNeedTheMemory) {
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

TEST(Renderer, SavesAPngOrSaysWhyNot) {
    const TempDirectory directory;
    OffscreenRenderer renderer;
    renderer.SavePng(DrawList(0.1f), directory.PathOf("shot.png"));
    EXPECT_THAT(directory.Read("shot.png"), testing::StartsWith("\x89PNG"));
    EXPECT_THROW(renderer.SavePng(DrawList(0.1f), directory.PathOf("missing/shot.png")), std::runtime_error);
}

TEST(Sprite, OnlyLoadingAnUnknownPictureIsAnError) {
    EXPECT_FALSE(Sprite::Find("Icons/unheard-of"));
    EXPECT_FALSE(TestLog::TakeError("unheard-of"));
    EXPECT_FALSE(Sprite::Load("Icons/unheard-of"));
    EXPECT_TRUE(TestLog::TakeError("unheard-of"));
}

}  // namespace
}  // namespace Tarnvale
