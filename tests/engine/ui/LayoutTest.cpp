/*
 * Sets up a row, column or grid in a box of 600 by 200 and compares the places its children get,
 * written as "x y width height" in canvas units. Places() walks the canvas, which lets the layouts
 * run, and then reads the rects of the active children in order. Words gives the layouts something
 * whose height depends on the width it is offered.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LineLayout.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;

// Wraps as a text does, in lines 50 high.
class Words : public Graphic {
public:
    explicit Words(float length) : length(length) {}

    void Draw(DrawList&, const Placement&) override {}

    // Words of 800 offered 300 ask for {300, 150}, as 800 / 300 rounds up to three lines. The
    // width offered must not be zero.
    Vec2 PreferredSize(float availableWidth) override {
        return {std::min(length, availableWidth), 50 * std::ceil(length / availableWidth)};
    }

private:
    float length;
};

class LayoutTest : public EngineTest {
protected:
    Object& AddChild(Vec2 size = {}) { return box.AddChild("child").Place(Anchor::Center, {}, size); }

    // After two walks, since a layout must come to the same result when it runs on its own output.
    std::vector<std::string> Places() {
        Canvas::Items();
        Canvas::Items();
        std::vector<std::string> places;
        for (const auto& child : box.Children()) {
            const Rect rect = child->CanvasRect();
            if (child->IsActive())
                places.push_back(fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height));
        }
        return places;
    }

    Object& box = Scene().AddChild("box").Place({0, 0, 600, 200});
};

TEST_F(LayoutTest, ARowPadsSpacesAndAlignsThoseThatTakePartAndOnlyWhenLookedAt) {
    auto& row = box.Add<RowLayout>();
    row.padding = {20, 10, 0, 10};
    row.spacing = 30;
    // Those that take part need 100 + 30 + 50 = 180 of the 580 beside the padding, so centring
    // starts them at 20 + 200 = 220.
    row.alignment = {0.5f, 1};
    Object& first = AddChild({100, 40});
    AddChild({500, 500}).SetActive(false);
    box.AddChild("background").Add<LayoutElement>().ignored = true;
    box.AddChild("tall").Place(Anchor::AlongLeft, {}, {50, 0});

    // Frames without a walk leave the child centred in the box.
    RunFrames(2);
    EXPECT_EQ(first.CanvasRect().Center(), (Vec2{300, 100}));
    EXPECT_THAT(Places(), ElementsAre("220 150 100 40", "0 0 600 200", "350 10 50 180"));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndKeepsTheWidthsWhenItStopsControllingThem) {
    auto& row = box.Add<RowLayout>();
    row.controlsWidth = row.expandsWidth = true;
    AddChild({0, 10}).Add<Words>(100.0f);
    auto& element = AddChild({0, 10}).Add<LayoutElement>();
    element.preferredWidth = 100;
    // Both prefer 100, which leaves 400 to spare; shared 1 to 3, it makes the widths 200 and 400.
    element.flexibility = 3;
    EXPECT_THAT(Places(), ElementsAre("0 0 200 10", "200 0 400 10"));

    row.controlsWidth = false;
    box.Children()[0]->size.x = 150;
    row.expandsWidth = false;
    element.flexibility = 0;
    row.Rebuild();
    EXPECT_EQ(box.Children()[1]->CanvasRect(), (Rect{150, 0, 400, 10}));
}

TEST_F(LayoutTest, AColumnGrowsFromItsAnchoredEdgeAsTheTextInANestedRowWraps) {
    auto& column = box.Add<ColumnLayout>();
    column.fitsHeight = column.controlsHeight = true;
    column.padding = Edges::All(50);
    Object& line = box.AddChild("line");
    auto& row = line.Add<RowLayout>();
    row.controlsWidth = row.controlsHeight = true;
    line.AddChild("icon").Add<LayoutElement>().preferredWidth = 200;
    line.AddChild("words").Add<Words>(800.0f);
    box.AddChild("footer").Add<Words>(100.0f);

    EXPECT_THAT(Places(), ElementsAre("50 50 500 150", "50 200 500 50"));
    // Two paddings of 50, the line's 150 and the footer's 50 make 300; the top edge stays at 0.
    EXPECT_EQ(box.CanvasRect(), (Rect{0, 0, 600, 300}));
    EXPECT_EQ(line.Child("words").CanvasRect(), (Rect{250, 50, 300, 150}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndForgetsDoomedChildrenAtOnce) {
    auto& grid = box.Add<GridLayout>();
    grid.cellSize = {250, 100};
    grid.spacing = {20, 10};
    grid.alignment = {0.5f, 0};
    grid.fitsHeight = true;
    // Two cells and their gap take 520 and three would take 790, so the third wraps, and the block
    // starts at (600 - 520) / 2 = 40.
    for (int i = 0; i < 3; ++i) AddChild();
    EXPECT_THAT(Places(), ElementsAre("40 0 250 100", "310 0 250 100", "40 110 250 100"));
    EXPECT_EQ(box.Size().y, 210);

    // No frame runs before the rebuild, so the grid itself has to leave out children that await
    // destruction.
    box.DestroyChildren();
    grid.Rebuild();
    EXPECT_EQ(box.Size().y, 0);
}

}  // namespace
}  // namespace Tarnvale
