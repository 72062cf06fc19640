/*
 * Draws an image straight into a draw list and checks the quads that come out: their number,
 * bounds, corners and texture. Draw empties the shared list before each drawing, so a result holds
 * only the latest image. The tests change the picture and the image's fields in between, and the
 * last one runs the engine as well to let a shine advance.
 */
#include "engine/ui/Image.h"

#include <limits>

#include "engine/ui/Shine.h"
#include "support/DrawnQuads.h"
#include "support/EngineTest.h"
#include "support/TestTexture.h"

namespace Tarnvale {
namespace {

class ImageTest : public EngineTest {
protected:
    const DrawList& Draw(Vec2 size) {
        list.Reset(1);
        image.Draw(list, {.size = size});
        return list;
    }

    // Of the first quad, which is a nine-slice's top left corner.
    Vec2 CornerSize(Vec2 size) { return DrawnQuads::All(Draw(size)).at(0).corners[2].position; }

    TestTexture page;
    // Stands between the texture it points to and the image that shows it, and must be declared in
    // that order. Tests alter it in place and the image follows without a new sprite.
    Picture picture{.path = "test", .size = {100, 50}, .place = {0, 0, 100, 50}, .colored = {&page, {0, 0, 100, 50}}};
    Object& object = Scene().AddChild("image");
    Image& image = object.Add<Image>(Sprite(picture));
    DrawList list;
};

TEST_F(ImageTest, FillsFromEachSideAndClampsTheAmount) {
    using enum Image::Fill;
    struct Case {
        Image::Fill fill;
        float amount;
        Rect shown;
    };
    // A quarter of 200 is 50, so filling from the right starts at 150. An amount of 7 counts as 1.
    // A radial quarter covers the top right, as it runs clockwise from the top.
    for (const auto& [fill, amount, shown] :
         {Case{FromLeft, 0.25f, {0, 0, 50, 100}}, Case{FromRight, 0.25f, {150, 0, 50, 100}},
          Case{FromTop, 0.25f, {0, 0, 200, 25}}, Case{FromBottom, 0.25f, {0, 75, 200, 25}},
          Case{FromLeft, 7, {0, 0, 200, 100}}, Case{Radial, 0.25f, {100, 0, 100, 50}}}) {
        image.fill = fill;
        image.fillAmount = amount;
        const Rect bounds = DrawnQuads::Bounds(Draw({200, 100}));
        EXPECT_LT((bounds.TopLeft() - shown.TopLeft()).Length() + (bounds.Size() - shown.Size()).Length(), 0.01);
    }

    image.fillAmount = 0.875f;
    // The fill is still radial from the last case above, and seven eighths of 10000 is 8750.
    EXPECT_NEAR(DrawnQuads::Area(Draw({100, 100})), 8750, 1);
    // NaN fails every comparison, so a plain range check could let it through to the corners.
    for (const float nothing : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        image.fillAmount = nothing;
        EXPECT_EQ(Draw({100, 100}).DrawCalls(), 0);
    }
}

TEST_F(ImageTest, WhatAnOpaqueImageHidesWhollyIsNotDrawnWhileItCoversItWhole) {
    image.hides = {{10, 10, 10, 10}};
    const auto quadsBeneath = [&](const Placement& placement) {
        list.Reset(1);
        list.AddRect({}, {20, 20, 50, 50}, Colors::White);    // inside
        list.AddRect({}, {150, 50, 100, 30}, Colors::White);  // partly outside
        // The image is drawn last because it can only hide what is already in the list. Its own
        // quad is then taken off the count.
        image.Draw(list, placement);
        return DrawnQuads::All(list).size() - 1;
    };
    EXPECT_EQ(quadsBeneath({.size = {200, 100}}), 1u);
    EXPECT_EQ(quadsBeneath({.size = {200, 100}, .alpha = 0.5f}), 2u) << "faded";
    EXPECT_EQ(quadsBeneath({.toCanvas = Affine::From({100, 50}, 10, {1, 1}), .size = {200, 100}}), 2u) << "turned";
    image.fillAmount = 0.5f;
    EXPECT_EQ(quadsBeneath({.size = {200, 100}}), 2u) << "half filled";
}

TEST_F(ImageTest, AFittedImageHidesOnlyWhereItIsDrawnAndEdgesThatCrossHideNothing) {
    const auto hidden = [&](Vec2 size, const Rect& beneath) {
        list.Reset(1);
        list.AddRect({}, beneath, Colors::White);
        image.Draw(list, {.size = size});
        return DrawnQuads::All(list).size() == 1;
    };
    image.hides = {Edges::All(10)};
    image.keepsAspect = true;
    // Fitted into the middle of the box, from 50 to 150 down.
    EXPECT_TRUE(hidden({200, 200}, {20, 70, 50, 50}));
    EXPECT_FALSE(hidden({200, 200}, {20, 20, 30, 30})) << "inside the box, above the picture";

    image.keepsAspect = false;
    // Together they take 120, more than a box of 100 has, so nothing is left to hide. In a box of
    // 200 the part from 60 to 140 remains.
    image.hides = {{60, 0, 60, 0}};
    EXPECT_FALSE(hidden({100, 50}, {45, 10, 10, 10})) << "edges that cross";
    EXPECT_TRUE(hidden({200, 50}, {80, 10, 10, 10}));
}

TEST_F(ImageTest, ANineSliceKeepsItsCornersRoundInAnyBoxAndAtAnyFill) {
    picture.slice = Edges::All(20);
    EXPECT_EQ(CornerSize({400, 300}), (Vec2{20, 20}));
    // Two corners of 20 do not fit into a height of 20, so they are halved in both directions,
    // which keeps them round.
    EXPECT_EQ(CornerSize({400, 20}), (Vec2{10, 10}));

    image.fillAmount = 0.5f;
    const auto farCorner = DrawnQuads::All(Draw({400, 60})).back().corners[2];
    EXPECT_EQ(farCorner.position, (Vec2{200, 60}));
    // The right-hand corner of the picture is still drawn at half fill: the slice is laid out anew
    // in the narrower box instead of being cut off at 200.
    EXPECT_EQ(farCorner.source, (Vec2{100, 50}));

    image.fillAmount = 1.0f / 32;
    // 400 / 32 leaves 12.5, less than one corner. The corner is now cut and keeps its height of
    // 20; squeezing two of them in would give 6.25.
    EXPECT_EQ(CornerSize({400, 60}), (Vec2{12.5f, 20}));
}

TEST_F(ImageTest, KeepsItsAspectOrTilesWithAnOffset) {
    image.keepsAspect = true;
    EXPECT_EQ(DrawnQuads::Bounds(Draw({200, 200})), (Rect{0, 50, 200, 100}));

    image.keepsAspect = false;
    image.tiled = true;
    // Whole turns drop out: -0.75 becomes 0.25, or 25 of the picture's 100 units, and 3 becomes 0.
    image.textureOffset = {-0.75f, 3};
    // The exact area shows that the tiles neither overlap nor stick out of the box.
    EXPECT_EQ(DrawnQuads::Area(Draw({250, 120})), 250 * 120);
    EXPECT_EQ(DrawnQuads::All(list).at(0).corners[0].source, (Vec2{25, 0}));
}

TEST_F(ImageTest, ShowsTheGreyTwinAndNothingWithoutASprite) {
    image.greyscale = true;
    // Greyscale is wanted but the picture has no grey version yet, which is logged as an error.
    Draw({10, 10});
    EXPECT_TRUE(TestLog::TakeError("data-grey"));

    const TestTexture greyPage;
    picture.grey = {&greyPage, {0, 0, 100, 50}};
    EXPECT_EQ(Draw({10, 10}).Batches()[0].texture, &greyPage);

    image.SetSprite({});
    EXPECT_EQ(Draw({10, 10}).DrawCalls(), 0);
}

TEST_F(ImageTest, AShineSweepsOnceOrLoops) {
    auto& shine = object.Add<Shine>();
    // The image alone is one quad, so more than one means that the shine is passing over it.
    const auto shinesAfter = [&](double seconds) {
        RunSeconds(seconds);
        return DrawnQuads::All(Draw({200, 100})).size() > 1;
    };
    EXPECT_FALSE(shinesAfter(0.4));
    shine.Play();
    EXPECT_TRUE(shinesAfter(0.4));
    EXPECT_FALSE(shinesAfter(shine.duration + shine.pause));

    shine.loops = true;
    shine.Play();
    // The first look falls into the pause after the first sweep, the second halfway through the
    // next sweep.
    EXPECT_FALSE(shinesAfter(shine.duration + shine.pause / 2));
    EXPECT_TRUE(shinesAfter(shine.duration / 2 + shine.pause / 2));
}

}  // namespace
}  // namespace Tarnvale
