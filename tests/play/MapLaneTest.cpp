#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct MapLaneTest : PlayTest {
    MapLaneTest() : PlayTest(StartGame, {}, "late") {
        Do("enter");
        player.Wait(1);
    }

    // Every sign under a side button shows, with the longest text it holds.
    static void ShowEverySign() {
        for (const char* column : {"leftButtons", "rightButtons"}) {
            for (Text* text : Find(column).FindAllBelow<Text>(Object::Search::All)) {
                if (text->GetObject().name != "timerText") continue;
                text->GetObject().Parent()->SetActive(true);
                text->SetText("23h 59m 59s");
            }
        }
    }
};

// The map scrolls only up and down, so whatever a side column covers at one place stays covered there.
TEST_F(MapLaneTest, NoSideButtonCoversADistrictAnywhereOnTheMap) {
    ShowEverySign();
    auto& map = Find("scrollMap").Get<ScrollView>();
    constexpr int Steps = 120;  // a step is less than a side button's height
    for (int step = 0; step <= Steps; ++step) {
        map.SetNormalizedPosition(1 - static_cast<float>(step) / Steps);
        player.Wait(0.05);
        for (const Play::ScreenItem& item : Play::ScreenItems()) {
            if (item.path.find("/districts/") == std::string::npos) continue;
            EXPECT_EQ(item.coveredBy, "") << item.path << " at step " << step;
        }
        const Rect berth = Find("treasureShipBerth").CanvasRect();
        for (const char* column : {"leftButtons", "rightButtons"}) {
            for (const Object* button : Play::FindAll(std::string(column) + "/button")) {
                EXPECT_FALSE(berth.Overlaps(button->CanvasRect()))
                    << button->Path() << " over the treasure ship's berth at step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
