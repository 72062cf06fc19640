/*
 * Checks how SaveOfKingdom turns a short JSON description of a kingdom into a save. With a
 * "lessonsAhead" list, the lessons of the shipped content are filled in as completed except those
 * named; without it, the completed ones stay as written.
 */
#include "apps/brindlemark-play/Kingdom.h"

#include <gtest/gtest.h>

#include "engine/assets/Content.h"

namespace Tarnvale::Play {
namespace {

// The TutorialState entry of a save is a string of JSON, so it is parsed a second time.
std::vector<std::string> Completed(const std::string& save) {
    std::vector<std::string> names;
    const Json tutorials = Json::Parse(Json::Parse(save)["TutorialState"].AsString());
    for (const Json& name : tutorials["completedTutorials"].Items()) names.push_back(name.AsString());
    return names;
}

// A lesson added to the list counts as taken in every kingdom that does not name it as ahead.
TEST(KingdomFileTest, EveryListedLessonButThoseAheadCountsAsCompleted) {
    // Put in by hand because the description names it; the loop adds the lessons from the content
    // list.
    std::vector<std::string> expected{"Tutorial Intro"};
    const Json list = Content::Shipped().LoadJson(Content::PlaceOfRecord("TutorialConfigList").file);
    for (const Json& lesson : list["items"].Items()) {
        if (lesson["tutorial"].AsString() != "Tutorial Shop") expected.push_back(lesson["tutorial"].AsString());
    }
    // Keeps the test from passing on a list that came up empty or nearly so.
    ASSERT_GT(expected.size(), 10u);

    const std::string save = SaveOfKingdom(Json::Parse(R"({"lessonsAhead": ["Tutorial Shop"],
        "TutorialState": {"ID": "TutorialState", "completedTutorials": ["Tutorial Intro", "Tutorial Castle"]},
        "TimeState": {"sessionCount": 3}})"));
    std::vector<std::string> completed = Completed(save);
    EXPECT_EQ(completed.size(), expected.size()) << "none twice";
    // Sorted on both sides, as the order of completion does not matter here.
    std::ranges::sort(completed);
    std::ranges::sort(expected);
    EXPECT_EQ(completed, expected);
    EXPECT_FALSE(Json::Parse(save).Find("lessonsAhead")) << "it is no entry of the save";
    // Other entries are kept too, each turned into a string of compact JSON.
    EXPECT_EQ(Json::Parse(save)["TimeState"].AsString(), R"({"sessionCount":3})");

    const std::string asWritten = SaveOfKingdom(Json::Parse(R"({
        "TutorialState": {"ID": "TutorialState", "completedTutorials": ["Tutorial Intro"]}})"));
    EXPECT_EQ(Completed(asWritten), std::vector<std::string>{"Tutorial Intro"}) << "without the list, as written";
}

}  // namespace
}  // namespace Tarnvale::Play
