/*
 * Checks the one list of fields by which a type is read and written, in its two uses. Saved
 * records are strict about kinds but pass over unknown members, and they report a fault as a
 * returned text. Content files are written by hand, so they take names and short forms, refuse
 * unknown or repeated fields, and throw an error that names file, row and field. Vault has a
 * member of nearly every supported kind and serves both.
 */
#include "engine/assets/Fields.h"

#include <gmock/gmock.h>

#include <limits>
#include <memory>

#include "engine/assets/Content.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"
#include "support/TempDirectory.h"

namespace Tarnvale {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The gap makes a number differ from its position in the list, so mixing up the two shows: 7 is
// Gold, and 3 is nothing.
enum class Metal { Tin, Gold = 7 };
ENUM_NAMES(Metal, Tin, Gold);

// Has no list of fields, but a Value and a Set. A saved record holds it as an object with a
// "value", a content file as the bare number.
struct Purse {
    double coins = 0;

    const double& Value() const { return coins; }
    void Set(double amount) { coins = amount; }
};

struct Ingot {
    Metal metal = Metal::Tin;
    float weight = 1;

    void Fields(FieldList& f) {
        f("metal", metal);
        f("weight", weight);
    }
};

struct Vault {
    std::string id = "vault";
    int level = 1;
    Purse purse;
    std::vector<Ingot> ingots;
    // The items of this vector are not real bools that can be referred to, so it is a case of its
    // own for the reader and the writer.
    std::vector<bool> locks;
    std::vector<std::unique_ptr<Ingot>> moulds;
    std::optional<DateTime> opened;
    Vec2 place;
    Color tint;

    void Fields(FieldList& f) {
        f("id", id);
        f("level", level);
        f("purse", purse);
        f("ingots", ingots);
        f("locks", locks);
        f("moulds", moulds);
        f("opened", opened);
        f("place", place);
        f("tint", tint);
    }

    // Runs on rows of content after their fields are read; a level of 0 gives an error that names
    // the row.
    void Validate(const ContentPlace& where) const { where.Require(level > 0, "level", "must be above 0"); }
};

TEST(SavedRecord, OneListReadsAndWrites) {
    // Written exactly as WriteRecord does it, in the order of the list, without spaces and with
    // enums as numbers, so that the text can be compared whole.
    const std::string text =
        R"({"id":"a","level":3,"purse":{"value":1e+300},"ingots":[{"metal":7,"weight":0.1}],"locks":[false,true],)"
        R"("moulds":[{"metal":0,"weight":2}],"opened":"2031-04-09T17:05:09.0000000Z","place":{"x":1,"y":2},)"
        R"("tint":{"r":1,"g":0.5,"b":0,"a":1}})";
    Vault vault;
    // Items that are already there must give way: one ingot is read, and one must be written back.
    vault.ingots.resize(3);
    EXPECT_EQ(ReadRecord(text, vault), std::nullopt);
    EXPECT_EQ(vault.ingots.at(0).metal, Metal::Gold);
    EXPECT_EQ(WriteRecord(vault), text);
}

TEST(SavedRecord, PassesOverUnknownMembersAndKeepsAbsentOnes) {
    Vault vault{.purse = {5}};
    EXPECT_EQ(ReadRecord(R"({"later":[1],"level":4,"purse":{}})", vault), std::nullopt);
    // An empty purse object is like an absent member, and leaves the 5 coins alone.
    EXPECT_EQ(std::tuple(vault.id, vault.level, vault.purse.coins), std::tuple("vault", 4, 5));
}

TEST(SavedRecord, AFaultIsNamedAndLeavesTheRecordAsItWas) {
    // The numbers lie just outside their types: 3000000000 is above the largest int of 32 bits,
    // 2147483647, and 1e39 is above the largest float, about 3.4e38. Infinity is written as a
    // text, which is then refused where a number is expected.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"id":"x")", "not valid JSON at line 1, column 9"},
        {"[]", "expected an object"},
        {R"({"id":"x","level":1.5})", "level: expected a whole number"},
        {R"({"level":3000000000})", "level: expected a whole number of 32 bits"},
        {R"({"purse":5})", "purse: expected an object"},
        {R"({"ingots":[{},{"metal":3}]})", "ingots[1].metal: 3 is none of Tin, Gold"},
        {R"({"ingots":[{"weight":1e39}]})", "ingots[0].weight: the number is too large"},
        {R"({"moulds":[null]})", "moulds[0]: expected an object"},
        {R"({"opened":"soon"})", "opened: expected a date and time"},
        {WriteRecord(Vault{.purse = {std::numeric_limits<double>::infinity()}}), "purse.value: expected a number"},
    };
    for (const auto& [text, problem] : cases) {
        Vault vault;
        EXPECT_EQ(ReadRecord(text, vault).value_or(""), problem);
        // Several cases have good members before the faulty one, such as the id "x", and these
        // must not have been taken over either.
        EXPECT_EQ(WriteRecord(vault), WriteRecord(Vault())) << text;
    }
}

TEST(Content, LoadsRowsInTheOrderOfTheirFilesAndRemembersWhereFrom) {
    TempDirectory assets;
    // Written in reverse, so that the order of the rows must come from the file names and not from
    // the order of writing.
    assets.Write("data/Vault/2.json", R"([{"id":"c","purse":4,"ingots":[{"metal":"Gold"}],"place":[3,4]}])");
    assets.Write("data/Vault/1.json", R"([{"id":"a","tint":"#ff000000"},{"id":"b"}])");
    assets.Write("data/Vault/notes.txt", "not content");
    const Content content(assets.Path());

    const auto vaults = content.LoadRows<Vault>("Vault");
    ASSERT_EQ(vaults.rows.size(), 3u);
    // The last two digits are the alpha, here 0.
    EXPECT_EQ(vaults.rows[0].tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(vaults.rows[2].purse.coins, 4);
    EXPECT_EQ(vaults.rows[2].ingots.at(0).metal, Metal::Gold);
    EXPECT_EQ(vaults.rows[2].place, (Vec2{3, 4}));
    // A folder that does not exist means no rows, whereas LoadRecord fails on a missing file.
    EXPECT_TRUE(content.LoadRows<Vault>("Cellar").rows.empty());

    const auto check = [](const Vault& row, const ContentPlace& place) { place.Require(row.id != "c", "id", "taken"); };
    // Rows are counted from 1 within their own file, so the third row loaded is row 1 of its file.
    EXPECT_THAT([&] { vaults.Check(check); },
                ThrowsMessage<ContentError>(StrEq("data/Vault/2.json, row 1, field id: taken")));
}

TEST(Content, AFaultNamesFileRowAndField) {
    // The expected texts leave out the file's path, which the loop puts in front.
    const std::pair<const char*, std::string> cases[] = {
        {R"([{},{"levle":2}])", ", row 2, field levle: unknown field"},
        {R"([{"level":2,"level":3}])", ", row 1, field level: given twice"},
        {R"([{"id":7}])", ", row 1, field id: expected a text"},
        {R"([{"ingots":[{"metal":"Lead"}]}])", R"(, row 1, field ingots[0].metal: "Lead" is none of Tin, Gold)"},
        {R"([{"tint":"#12345g"}])", R"(, row 1, field tint: expected a colour such as "#ffcc00")"},
        {R"([{"level":0}])", ", row 1, field level: must be above 0"},
        {"{}", ": expected a list of rows"},
        {"[\n {},]", ": not valid JSON at line 2, column 5"},
    };
    TempDirectory assets;
    const Content content(assets.Path());
    for (const auto& [text, fault] : cases) {
        // The same Content is asked after every change, so it must read the files anew for each
        // call.
        assets.Write("data/Vault/a.json", text);
        EXPECT_THAT([&] { content.LoadRows<Vault>("Vault"); },
                    ThrowsMessage<ContentError>(StrEq("data/Vault/a.json" + fault)));
    }
    EXPECT_THAT([&] { content.LoadRecord<Vault>("Bank"); },
                ThrowsMessage<ContentError>(StrEq("data/Bank.json: the file cannot be read")));
}

}  // namespace
}  // namespace Tarnvale
