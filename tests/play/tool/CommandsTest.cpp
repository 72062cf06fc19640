/*
 * Sends text commands to a small scene of its own, the yard, and checks the JSON answers together
 * with a list of what happened. StartYard hooks up the back key and the quit and loads the scene,
 * BuildYard fills it, and each click or quit adds a line to the shared list. The sizes and places
 * in the yard are picked so that each refusal has an object that causes it. The monkey test makes
 * its own players from the same start function, to compare whole runs.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/PlayTest.h"

namespace Tarnvale::Play {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives the single game, so that lines from before and after a restart stand in one list.
// Whoever starts a new run has to clear it first.
std::vector<std::string> happenings;

// Its label shows a throw of the game's dice after each click.
Button& AddButton(Object& parent, const std::string& name, Rect place) {
    Object& object = parent.AddChild(name).Place(place);
    auto& label = object.AddChild("label").Add<Text>(TextStyle{}, "Buy");
    auto& button = object.Add<Button>();
    // Bound to the life of the object, because the callback holds references to it and to its
    // label. The thrown number goes into the list too, so two runs only match if their dice fell
    // alike.
    button.OnClick().Subscribe(object.UntilDestroyed(), [&object, &label] {
        label.SetText(std::to_string(Random::Below(1000)));
        happenings.push_back(object.Path() + " " + label.GetText());
    });
    return button;
}

void BuildYard(Object& root) {
    Object& list = root.AddChild("list");
    Object& rows = list.AddChild("rows");
    list.Add<ScrollView>().content = rows;
    rows.Add<ColumnLayout>().fitsHeight = true;
    // Twenty rows of 400 make a column 8000 high, and row N begins at N * 400: row 4 at 1600, row
    // 12 at 4800.
    for (int i = 0; i < 20; ++i) {
        AddButton(rows.AddChild(fmt::format("row{}", i)).Place({0, 0, 1080, 400}), "buy", {0, 0, 300, 100});
    }
    AddButton(root, "covered", {500, 1800, 200, 100});
    // Reaches from 1700 to 1920 and is added after "covered", which lies at 1800 to 1900, so it
    // takes the taps meant for that button.
    root.AddChild("bar").Place({0, 1700, 1080, 220}).Add<Image>(Colors::Black).blocksTaps = true;
    // Only 20 wide, too narrow for its label, which the screen command then reports as
    // overflowing.
    AddButton(root, "grey", {900, 0, 20, 100}).interactable.Set(false);

    Object& late = root.AddChild("late");
    // Hidden at first and shown after two seconds, for the "until" command to wait for.
    late.SetActive(false);
    After(root.UntilDestroyed(), 2, [&late] { late.SetActive(true); });
}

// Runs at each start of the game, also after a restart. The template is registered before the
// scene of that name is loaded.
void StartYard() {
    Engine& engine = Engine::Current();
    BackKey::Current().OnPressed().Subscribe(engine.UntilEnded(), [&engine] { engine.RequestQuit(); });
    engine.OnQuit().Subscribe(engine.UntilEnded(),
                              [] { happenings.push_back("quit " + Host::Current().Now().ToString()); });
    Templates::Register("Yard", BuildYard);
    World::Current().LoadScene("Yard");
}

class CommandsTest : public PlayTest {
protected:
    // The game has already started when the body runs, so the list is emptied of anything noted
    // before the test.
    CommandsTest() : PlayTest(StartYard) { happenings.clear(); }

    std::string ErrorOf(std::string_view command) { return RunLine(player, command).value()["error"].StringOr("none"); }
};

TEST_F(CommandsTest, AFailureSaysWhatIsWrongAndClicksNothing) {
    // The cases share one game and run in order. None of them clicks, so row1 still shows "Buy"
    // when "expect" reads it. Parts of a path may skip levels but keep their order: "list/buy"
    // finds all 20 buttons, "buy/row1" finds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command named dance"},
        {"tap", "tap PATH, or tap X Y"},
        {"wait 1 2", "Usage: wait S"},
        {"wait soon", "soon is not a number"},
        {"wait nan", "nan is not a number"},
        {"wait -1", "not a length of time"},
        {"stats 0", "not a whole number above 0"},
        {"type \"open", "quote is not closed"},
        {"tap late", "No active object matches late"},
        {"tap buy/row1", "No active object"},
        {"tap list/buy", "matches 20 objects"},
        {"tap covered", "Yard/bar would take the tap"},
        {"tap grey", "it is disabled"},
        {"tap grey/label", "Yard/grey is disabled"},
        {"expect row1/buy \"Buy # 1\"", "shows \"Buy\", not \"Buy # 1\""},
        {"until late 1", "late is not active after 1 s"},
        {"shot /nowhere/frame.png", "/nowhere/frame.png"},
    };
    for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
    EXPECT_THAT(happenings, ElementsAre());
    // The failed "until late 1" has used up one second; 1.1 more goes past the two seconds after
    // which "late" appears.
    Do("until late 1.1  # it comes after two seconds");
}

TEST_F(CommandsTest, ATapScrollsItsTargetIntoViewAndClearOfABarUnlessThePlayerCouldNot) {
    Do("tap row12/buy");
    // Scrolls back from row 12 to the top. The tap is aimed at the label, but the click is noted
    // by the button that holds it.
    Do("tap row0/label");
    EXPECT_THAT(happenings, ElementsAre(HasSubstr("row12/buy"), HasSubstr("row0/buy")));
    Do("expect row12 " + TextAt("row12/label"));

    // The list now stands at row 0, and without dragging no player could bring row 12, at 4800,
    // into view.
    Find("list").Get<ScrollView>().SetDraggable(false);
    EXPECT_THAT(ErrorOf("tap row12/buy"), HasSubstr("out of sight"));
}

TEST_F(CommandsTest, ScreenListsWhatShowsWithPathsThatLeadBackToIt) {
    // A second "grey", at Yard/bar/grey. The listed path Yard/grey must still lead to the one
    // directly below the yard.
    AddButton(Find("bar"), "grey", {0, 0, 300, 100});
    const Json screen = Do("screen");
    std::string items;
    for (const Json& item : screen["items"].Items()) {
        EXPECT_EQ(Find(item["path"].AsString()).Path(), item["path"].AsString());
        // Entry 1 of the rect is its top edge.
        items += fmt::format("{} {} {} {} {}\n", item["path"].AsString(), item["rect"].Items()[1].AsInt(),
                             item["text"].AsString(), item["tappable"].AsBool(), item["overflow"].AsBool());
    }
    EXPECT_EQ(screen["scene"], "Yard");
    // Row 4's button spans 1600 to 1700 and ends where the bar begins, so it can be tapped. Row 5
    // would begin at 2000, below the bar's lower edge at 1920, and is not listed.
    EXPECT_THAT(items, HasSubstr("Yard/list/rows/row4/buy 1600 Buy true false\n"));
    EXPECT_THAT(items, HasSubstr("Yard/covered 1800 Buy false false\n"));
    EXPECT_THAT(items, HasSubstr("Yard/grey/label 0 Buy false true\n"));
    EXPECT_THAT(items, testing::Not(HasSubstr("row5")));
}

// A badge on a word hides part of it; a faint glow does not, and a bar that hides a text whole is a layer above it.
TEST_F(CommandsTest, ScreenNamesWhatIsDrawnOverPartOfAText) {
    Object& yard = World::Current().Scene();
    const auto sign = [&yard](const std::string& name, float y) {
        yard.AddChild(name).Place({100, y, 600, 100}).Add<Text>(TextStyle{}, "Fine wares for a fine king");
    };
    sign("badged", 1000);
    yard.AddChild("badge").Place({380, 1000, 40, 100}).Add<Image>(Colors::Black);
    sign("glowing", 1200);
    yard.AddChild("glow").Place({100, 1200, 600, 100}).Add<Image>(Colors::Black.WithAlpha(0.3f));
    sign("sparkling", 1400);
    // Lies where a badge would, but is fully transparent and so must not count as a cover.
    yard.AddChild("sparkle").Place({380, 1400, 40, 100}).Add<Image>(Colors::Black).color.a = 0;

    std::map<std::string, std::string> covers;
    const Json screen = Do("screen");
    for (const Json& item : screen["items"].Items()) {
        covers[item["path"].AsString()] = item["coveredBy"].AsString();
    }
    EXPECT_EQ(covers["Yard/badged"], "Yard/badge");
    EXPECT_EQ(covers["Yard/glowing"], "");
    EXPECT_EQ(covers["Yard/sparkling"], "");
    EXPECT_EQ(covers["Yard/covered/label"], "");
}

TEST_F(CommandsTest, OnlyACrashSkipsTheQuitAndAGameThatHasQuitWaitsForARestart) {
    Do("crash 3600");
    Do("away -60");
    Do("restart 3600");
    Do("back");
    // The crash adds no line. Going back 60 seconds gives 09:59:00, where the restart quits; the
    // game returns 3600 seconds later, and the back key quits it at 10:59:00.
    EXPECT_THAT(happenings, ElementsAre(HasSubstr("T09:59:00"), HasSubstr("T10:59:00")));
    EXPECT_THAT(ErrorOf("screen"), HasSubstr("has quit"));
    Do("restart");
    Do("tap row0/buy");
}

TEST_F(CommandsTest, AScriptStopsAtItsFirstFailureAndNamesTheLine) {
    std::istringstream script("# a comment\n\nwait 1\ntap grey\ntap row0/buy\n");
    std::ostringstream answers;
    EXPECT_FALSE(RunLines(player, script, answers, "yard.play"));
    EXPECT_THAT(answers.str(), HasSubstr("yard.play:4: Cannot tap"));
    EXPECT_THAT(happenings, ElementsAre());
}

TEST_F(CommandsTest, ShotAndStatsDrawTheFrame) {
    Do("shot \"" + dataDirectory.PathOf("a frame.png") + "\"");
    // In a PNG the width and height follow the 8-byte signature and the length and type of the
    // first chunk, as two big-endian numbers of four bytes: here 540 and 960. The length 8 is
    // given because the literal contains zero bytes.
    const std::string widthAndHeight = dataDirectory.Read("a frame.png").substr(16, 8);
    EXPECT_EQ(widthAndHeight, std::string("\0\0\x02\x1c\0\0\x03\xc0", 8));

    const Json stats = Do("stats 5");
    EXPECT_GT(stats["drawCalls"].AsInt(), 0);
    EXPECT_GT(stats["textureBytes"].AsInt(), 0);
    // The twenty rows alone make 60 objects: a row, its button and its label each.
    EXPECT_GT(stats["objects"].AsInt(), 60);
    EXPECT_EQ(stats["framesShown"].AsDouble(), 0) << "nothing in the yard moves, so no frame would be drawn";
    EXPECT_TRUE(stats["moving"].Members().empty());
}

TEST(MonkeyTest, TheSameSeedPlaysTheSameWayThroughTheQuitsThatItCauses) {
    // Each run gets an empty directory and a new player, so only the seed can make a difference.
    const auto play = [](std::uint64_t seed) {
        happenings.clear();
        const TempDirectory directory;
        Player player({.host = {directory.Path()}, .seed = seed, .startGame = StartYard});
        EXPECT_EQ(RunLine(player, "monkey 300").value()["ok"], true);
        return happenings;
    };
    const std::vector<std::string> first = play(7);
    EXPECT_GT(first.size(), 100u);
    // Without a quit in the run, the equality below would say nothing about replaying across one.
    EXPECT_THAT(first, testing::Contains(HasSubstr("quit")));
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace Tarnvale::Play
