/*
 * Checks two view helpers: a setter that picks the next text from a list, and functions that each
 * move one edge of a rect.
 */
#include "game/ui/assets/LocalizedTextSetter.h"
#include "game/ui/assets/RectEdgeExtensions.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using ViewHelpersTest = EngineTest;

TEST_F(ViewHelpersTest, TermsComeInTurnOrNeverTwiceRunning) {
    auto& setter = Scene().Add<LocalizedTextSetter>();
    setter.target = Scene().Add<Text>(TextStyle{}, "untouched");
    const auto next = [&] {
        setter.Run();
        return setter.target->GetText();
    };
    // With an empty source the text stays as it is.
    EXPECT_EQ(next(), "untouched");

    setter.source = {"Yes", "No", "Close"};
    setter.behaviour = LocalizedTextSetter::TextBehaviour::Sequence;
    for (const char* expected : {"Yes", "No", "Close", "Yes"}) EXPECT_EQ(next(), expected);

    setter.behaviour = LocalizedTextSetter::TextBehaviour::RandomNotSame;
    std::string last = next();
    // A plain draw from three terms repeats one time in three, so 30 draws would pass by luck
    // about once in 190,000 runs.
    for (int draw = 0; draw < 30; ++draw) {
        const std::string text = next();
        EXPECT_NE(text, last);
        last = text;
    }
}

TEST_F(ViewHelpersTest, SettingAnEdgeLeavesTheOthers) {
    Object& rect = Scene().AddChild("rect").Fill(Edges::All(10)).SetPivot({0.25f, 1});
    RectEdgeExtensions::SetLeft(rect, 50);
    RectEdgeExtensions::SetBottom(rect, 20);
    // The canvas is 1080 by 1920, so the width is 1080 - 50 - 10 = 1020 and the height 1920 - 10 -
    // 20 = 1890. The pivot is off centre, which would expose a setter that counts on a centred
    // one.
    EXPECT_EQ(rect.CanvasRect(), (Rect{50, 10, 1020, 1890}));
    RectEdgeExtensions::SetRight(rect, 150);
    RectEdgeExtensions::SetTop(rect, 0);
    EXPECT_EQ(rect.CanvasRect(), (Rect{50, 0, 880, 1900}));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
