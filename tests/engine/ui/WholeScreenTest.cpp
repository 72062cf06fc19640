/*
 * Builds one screen with a title, skeletons, particles, a button, a toggle, a slider and a
 * scrolling list, renders it offscreen and judges the picture by its colours. The screen is made
 * from a template, run for half a second and captured, then changed, run on and captured again.
 * Checks count the pixels in a box that match a colour exactly, or compare the two pictures. The
 * boxes that place the parts also say where to look, so moving one moves its check along.
 */
#include <algorithm>

#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/OffscreenRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

// Pixels are matched to these exactly, so the colours must stay different from each other.
constexpr std::uint32_t Sky = 0x8fd3f4;
constexpr std::uint32_t Ink = 0x3a2417;
constexpr std::uint32_t Paper = 0xfff3d6;
constexpr std::uint32_t Green = 0x5cb83c;
constexpr std::uint32_t White = 0xffffff;

// In canvas units. All the numbers are even, so at half a pixel per unit the edges still fall on
// whole pixels.
constexpr Rect TitleBox{40, 40, 1000, 160};
constexpr Rect BuildingBox{40, 220, 600, 520};
constexpr Rect BurstBox{660, 280, 400, 400};
constexpr Rect ButtonBox{60, 780, 460, 140};
constexpr Rect ToggleBox{880, 780, 140, 140};
constexpr Rect SliderBox{60, 990, 960, 40};
constexpr Rect ListBox{60, 1100, 960, 700};

Object& AddPanel(Object& parent, std::string name, std::uint32_t rgb) {
    Object& panel = parent.AddChild(std::move(name));
    panel.Add<Image>(Color::Hex(rgb));
    return panel;
}

void AddHeading(Object& object, float size, std::string_view words) {
    // The letters keep the style's own colour, which the checks count as White.
    object.Add<Text>(
        TextStyle{.font = "CherryBomb", .size = size, .outline = size / 9, .outlineColor = Color::Hex(Ink)}, words);
}

void AddControls(Object& root) {
    Object& button = AddPanel(root, "button", Green).Place(ButtonBox);
    button.Add<Button>();
    AddHeading(button.AddChild("label"), 60, "Build 1,250");

    Object& toggle = AddPanel(root, "toggle", Paper).Place(ToggleBox);
    toggle.Add<Toggle>().mark = toggle.AddChild("mark").Add<Image>("Icons/check").GetObject();

    auto& slider = AddPanel(root, "slider", Ink).Place(SliderBox).Add<Slider>();
    slider.fill = AddPanel(slider.GetObject(), "fill", Green);
    slider.handle = slider.GetObject().AddChild("handle").Place(Anchor::Center, {}, {90, 90});
    slider.handle->Add<Image>("Icons/coin");
    slider.SetValue(0.6);
}

void AddList(Object& root) {
    Object& list = AddPanel(root, "list", Ink).Place(ListBox);
    Object& content = list.AddChild("content").Place(Anchor::AlongTop, {}, {});
    // The list panel is the window and the content is what moves behind it.
    list.Add<ScrollView>().content = content;
    auto& column = content.Add<ColumnLayout>();
    column.spacing = 20;
    column.fitsHeight = true;

    const TextStyle body{
        .font = "Quicksand", .size = 36, .color = Color::Hex(Ink), .align = TextAlign::Left, .wrap = true};
    // Five rows of 200 with four gaps of 20 make 1080 in a window of 700, so there is something to
    // cut off and to scroll.
    for (const std::string number : {"1", "2", "3", "4", "5"}) {
        Object& row = AddPanel(content, "row", Paper).Place(Anchor::AlongTop, {}, {0, 200});
        row.AddChild("mayor")
            .Place({20, 10, 180, 180})
            .Add<Skeleton>("Mayors/mayor_00" + number + "_SkeletonData", "idle");
        // The left inset of 220 clears the mayor, who ends at 200.
        row.AddChild("text")
            .Fill({220, 0, 20, 0})
            .Add<Text>(body, "Mayor number " + number +
                                 " collects the district's profit while you are away from the kingdom.");
    }
}

void BuildScreen(Object& root) {
    root.Add<Image>(Color::Hex(Sky));
    AddHeading(root.AddChild("title").Place(TitleBox), 120, "Brindlemark");
    root.AddChild("building").Place(BuildingBox).Add<Skeleton>("Districts/district_002_SkeletonData", "animation");
    root.AddChild("burst").Place(BurstBox).Add<Particles>(ParticleOptions{.pictures = {"Icons/coin", "Effects/star"},
                                                                          .burst = 24,
                                                                          .playsWhenEnabled = true,
                                                                          .speed = {100, 600},
                                                                          .drag = 4,
                                                                          .spin = {-180, 180},
                                                                          .size = {40, 70}});
    AddControls(root);
    AddList(root);
}

// A picture of the screen, asked about in canvas units.
struct Shot {
    Bitmap image;
    // At 0.5 the title's 1000 by 160 units are 500 by 80 pixels.
    float pixelsPerUnit;

    // Row by row, as 0xRRGGBB.
    std::vector<std::uint32_t> Pixels(Rect box) const {
        const auto pixel = [this](float units) { return static_cast<int>(units * pixelsPerUnit); };
        std::vector<std::uint32_t> colors;
        for (int y = pixel(box.y); y < pixel(box.Bottom()); ++y) {
            for (int x = pixel(box.x); x < pixel(box.Right()); ++x) {
                // Four bytes a pixel and no padding between rows; at() throws if the box reaches
                // past the end of the bytes.
                const std::uint8_t* bytes = &image.bytes.at(4 * (y * image.size.width + x));
                // The bytes 8f, d3, f4 become 0x8fd3f4, and the fourth is left out.
                colors.push_back(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
            }
        }
        return colors;
    }

    // The box must cover at least one pixel, or this divides zero by zero.
    double Share(Rect box, std::uint32_t rgb) const {
        const auto colors = Pixels(box);
        return static_cast<double>(std::count(colors.begin(), colors.end(), rgb)) / static_cast<double>(colors.size());
    }
};

struct WholeScreenTest : EngineTest, testing::WithParamInterface<float> {
    // The same scale goes to the draw list and into the shot, so that boxes in units find their
    // pixels.
    Shot Look() {
        DrawList list(GetParam());
        Canvas::Draw(list);
        return {renderer.Render(list), GetParam()};
    }

    OffscreenRenderer renderer;
};

TEST_P(WholeScreenTest, EveryKindOfGraphicAndControlShowsItsState) {
    Templates::Register("Screen", BuildScreen);
    Object& screen = Templates::Create("Screen", Scene());
    RunSeconds(0.5);
    const Shot early = Look();

    // Crisp letters are their own colour or their outline's nearly everywhere; blurred ones are mostly in between.
    const double letters = early.Share(TitleBox, White);
    const double outline = early.Share(TitleBox, Ink);
    const double edges = 1 - letters - outline - early.Share(TitleBox, Sky);
    EXPECT_GT(letters, 0.05);
    EXPECT_GT(outline, 0.05);
    // Edges grow with the scale and areas with its square, so the share of edge pixels halves when
    // the scale doubles. Multiplying by the scale evens that out: at 0.5 the edges may reach 0.4
    // of the letters and outlines, at 1 only 0.2.
    EXPECT_LT(edges * GetParam(), 0.2 * (letters + outline));

    EXPECT_GT(early.Share(ButtonBox, Green), 0.5);
    EXPECT_GT(early.Share(ButtonBox, White), 0.02);
    // Not one pixel differs, so the mark is hidden while the toggle is off.
    EXPECT_EQ(early.Share(ToggleBox, Paper), 1);
    // The fill is 0.6 * 960 = 576 wide and half of the 90 wide handle covers its end: (576 - 45) /
    // 960 is about 0.55.
    EXPECT_NEAR(early.Share(SliderBox, Green), 0.56, 0.02);
    EXPECT_LT(early.Share(BuildingBox, Sky), 0.8);
    EXPECT_LT(early.Share(BurstBox, Sky), 0.9);
    // Uncut, the rows would reach down to 1100 + 1080 = 2180, far past the window's end at 1800.
    EXPECT_EQ(early.Share({0, ListBox.Bottom(), 1080, 100}, Sky), 1) << "the list is cut off at its window";

    screen.Child("toggle").Get<Toggle>().isOn.Set(true);
    // The first row is 200 high, so this puts the gap below it at the top, where the list's own
    // colour shows.
    screen.Child("list").Get<ScrollView>().ScrollBy(200);
    RunSeconds(0.7);
    const Shot late = Look();

    EXPECT_LT(late.Share(ToggleBox, Paper), 0.9);
    EXPECT_EQ(late.Share({ListBox.x, ListBox.y, ListBox.width, 20}, Ink), 1) << "the gap between two rows is on top";
    // By now 1.2 seconds have passed and the burst has to be over.
    EXPECT_EQ(late.Share(BurstBox, Sky), 1);
    // The skeleton moves on between the shots, while the title must come out the same to the
    // pixel.
    EXPECT_TRUE(late.Pixels(BuildingBox) != early.Pixels(BuildingBox));
    EXPECT_TRUE(late.Pixels(TitleBox) == early.Pixels(TitleBox));
}

INSTANTIATE_TEST_SUITE_P(PixelsPerUnit, WholeScreenTest, testing::Values(0.5f, 1.0f));

}  // namespace
}  // namespace Tarnvale
