/*
 * Checks that JSON values survive being written and read again, down to the last bit of a number,
 * and that bad input is refused. Text with broken UTF-8 and numbers that JSON lacks are written in
 * a readable form.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tarnvale {

using Doubles = std::numeric_limits<double>;

TEST(Json, KeepsOrderKindsAndEscapesThroughText) {
    // The last number is 2^53 + 1, which no double can hold, so whole numbers must be kept as
    // such.
    const std::string text = R"({"z":[1,-2.5,true,null,{},[]],"a":"\"\\\n\u0001é👑","big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
}

TEST(Json, NumbersReadBackToTheLastBit) {
    for (double number : {0.1 + 0.2, 1e22, 0x1p63, 123456789012345678901.0, Doubles::max(), Doubles::denorm_min()}) {
        EXPECT_EQ(Json::Parse(Json(number).ToString()).AsDouble(), number);
    }
    // A float is written with the digits that it needs itself; as a double it would come out as
    // 0.30000001192...
    const Json odd = Json::Array{0.3f, Doubles::infinity(), -Doubles::infinity(), Doubles::quiet_NaN()};
    EXPECT_EQ(odd.ToString(), R"([0.3,"Infinity","-Infinity","NaN"])");
}

TEST(Json, BrokenUtf8IsWrittenSoThatItCanBeRead) {
    // In turn: an impossible byte, a cut sequence, an overlong form, a surrogate, a value above
    // U+10FFFF, and a sequence broken off by a letter.
    for (const char* text : {"a\xff", "a\xc3", "a\xc0\x80", "a\xed\xa0\x80", "a\xf4\x90\x80\x80", "a\xe2\x82z"}) {
        EXPECT_TRUE(Json::Parse(Json(text).ToString()).AsString().starts_with("a\uFFFD"));
    }
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep) {
    // A parser that calls itself for every level without a limit would run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The length 4 is given because the text has a zero byte inside, where it would otherwise end.
    const std::string cases[] = {"", R"({"a":1)", "{} x", "1e999", "NaN", std::string("{}\0x", 4), deep};
    for (const std::string& text : cases) EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
}

TEST(Json, SetReplacesInPlaceAndAbsentMembersAreNull) {
    Json json;
    json.Set("a", 1);
    json.Set("b", {}).Push("x");
    json.Set("a", 2.0);
    EXPECT_EQ(json, Json::Parse(R"({"a":2,"b":["x"]})"));
    // Reading a member of null gives null again, so a path can be followed without checking each
    // step.
    EXPECT_TRUE(json["c"]["d"].IsNull());
    EXPECT_THROW(json["a"].AsString(), JsonError);
}

}  // namespace Tarnvale
