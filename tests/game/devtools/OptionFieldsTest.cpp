/*
 * Checks how the developer options find out what a field is and how they change it. A container
 * lists its fields as walks, which are collected here by name. FieldProbe runs a walk to learn the
 * sort and the shown text, and ReadFields runs one against JSON to set the value. Neither is told
 * the type: both depend on what the walk lists.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/assets/Json.h"
#include "game/core/settings/BuyMultiplier.h"
#include "game/devtools/options/FieldProbe.h"
#include "game/devtools/options/OptionList.h"

namespace Tarnvale::Hollowmere {
namespace {

using Sort = FieldProbe::Sort;

// Has members of its own, so it counts as Other and not as a single value.
struct Pair {
    int a = 0;
    int b = 0;

    void Fields(FieldList& f) {
        f("a", a);
        f("b", b);
    }
};

// Takes each walk that a container lists, by name.
struct Walks final : OptionList {
    // The first walk listed under a name is kept, as emplace does not replace an entry.
    std::map<std::string, FieldWalk, std::less<>> fields;

    void Group(std::string_view) override {}
    void Field(std::string_view name, FieldWalk walk) override { fields.emplace(name, std::move(walk)); }
    void Value(std::string_view name, FieldWalk walk) override { fields.emplace(name, std::move(walk)); }
    void Button(std::string_view, std::function<void()>) override {}
};

TEST(OptionFieldsTest, AFieldsSortAndValueComeFromItsOwnListing) {
    bool flag = true;
    double number = 1.5;
    // The count and the multiplier must be told apart: a plain integer is a Number, an enumeration
    // a Choice that is shown by its name.
    int count = 7;
    BuyMultiplier multiplier = BuyMultiplier::Hundred;
    std::string text = "<b>x</b>";
    Pair pair;
    std::vector<int> list{1};
    Walks walks;
    walks("flag", flag);
    walks("number", number);
    walks("count", count);
    walks("multiplier", multiplier);
    walks.Shown("text", text);
    walks("pair", pair);
    walks("list", list);

    const std::pair<const char*, Sort> sorts[] = {
        {"flag", Sort::Flag}, {"number", Sort::Number}, {"count", Sort::Number}, {"multiplier", Sort::Choice},
        {"text", Sort::Text}, {"pair", Sort::Other},    {"list", Sort::Other}};
    for (const auto& [name, sort] : sorts) EXPECT_EQ(FieldProbe::Of(walks.fields[name]).sort, sort) << name;
    EXPECT_EQ(FieldProbe::Of(walks.fields["flag"]).Shown(), "True");
    EXPECT_EQ(FieldProbe::Of(walks.fields["number"]).Shown(), "1.5");
    EXPECT_EQ(FieldProbe::Of(walks.fields["multiplier"]).Shown(), "Hundred");
    EXPECT_EQ(FieldProbe::Of(walks.fields["text"]).Shown(), "<b>x</b>");
}

TEST(OptionFieldsTest, APropertyIsWrittenThroughItsSetterAndRefusesWhatIsNotItsType) {
    // Records each value the setter receives. The getter always answers Single, so that is the
    // former value to be put back.
    std::vector<BuyMultiplier> set;
    Property<BuyMultiplier> multiplier{[] { return BuyMultiplier::Single; },
                                       [&](BuyMultiplier value) { set.push_back(value); }};
    Walks walks;
    walks("Multiplier", multiplier);
    // Stays valid, because a map does not move its entries.
    const FieldWalk& walk = walks.fields["Multiplier"];

    // The result tells whether there was an error. 2 is read as Hundred, 9 is no value of the
    // enumeration, and a name in place of the number is refused as well.
    EXPECT_FALSE(ReadFields(R"({"Multiplier": 2})", walk));
    EXPECT_TRUE(ReadFields(R"({"Multiplier": 9})", walk));
    EXPECT_TRUE(ReadFields(R"({"Multiplier": "Ten"})", walk));
    EXPECT_FALSE(ReadFields(R"({"Other": 1})", walk)) << "another member leaves it alone";
    // A value that cannot be read puts the former one back.
    EXPECT_EQ(set, (std::vector{BuyMultiplier::Hundred, BuyMultiplier::Single, BuyMultiplier::Single}));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
