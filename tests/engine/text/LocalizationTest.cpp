/*
 * Checks how texts are looked up, filled in and switched between languages, and how NumberMarks
 * writes numbers.
 */
#include "engine/text/Localization.h"

#include "engine/assets/ContentPlace.h"
#include "engine/text/NumberMarks.h"
#include "support/EngineTest.h"

namespace Tarnvale {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, FillsPlaceholdersOnceAndLeavesOtherBraces) {
    NumberMarks::Current() = {",", "."};
    const TextArguments arguments{"{1}", 7, TextArgument::Named("effect", 0.1f * 25)};
    // The inserted {1} is not filled again, {{effect}} keeps its outer braces around 2,5, and {3}
    // stays because no argument has that number.
    EXPECT_EQ(FormatText("} {1} {0} {{effect}} {} {3} {", arguments), "} 7 {1} {2,5} {} {3} {");
}

TEST_F(LocalizationTest, AMissingTermIsAnErrorAndShowsItself) {
    EXPECT_TRUE(HasTerm("Yes"));
    EXPECT_EQ(Translate("No such term", 1, "two"), "No such term");
    EXPECT_TRUE(TestLog::TakeError("No such term"));
}

TEST_F(LocalizationTest, AnnouncesALanguageOnceItsTextsAreInPlace) {
    TempDirectory assets;
    assets.Write("text/English.json", R"({"Greeting": "Hail, {0}"})");
    assets.Write("text/Broken.json", R"({"Greeting": 1})");
    Localization localization(assets.Path());
    std::vector<std::string> shown;
    localization.Language().Subscribe(Forever(),
                                      [&] { shown.push_back(localization.Translate("Greeting", {"king"})); });

    // A failed switch must announce nothing, so shown gets no entry for it. Debug then shows the
    // term itself.
    EXPECT_THROW(localization.SetLanguage("Broken"), ContentError);
    localization.SetLanguage("Debug");
    localization.SetLanguage("English");
    EXPECT_EQ(shown, (std::vector<std::string>{"Hail, king", "Greeting", "Hail, king"}));
}

TEST(NumberMarks, AreAppliedToPlainNumbers) {
    const NumberMarks marks{",", "\u00A0"};
    EXPECT_EQ(marks.Grouped("-1234567.8912"), "-1\u00A0234\u00A0567,8912");
    // Three digits need no group mark, and the sign must not count as a fourth.
    EXPECT_EQ(marks.Grouped("-123"), "-123");
    EXPECT_EQ(marks.General(0.1 + 0.2), "0,3");
    // Written to the precision of a float; widened to double, 1.1f would start 1.10000002.
    EXPECT_EQ(marks.General(1.1f), "1,1");
    EXPECT_EQ(marks.General(1.5e15), "1,5E+15");
}

}  // namespace Tarnvale
