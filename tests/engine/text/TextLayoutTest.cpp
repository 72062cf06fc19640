/*
 * Parses marked-up strings, arranges them in boxes and checks where the letters land, what size
 * they get and whether they overflow. The helpers parse the string themselves, so a case needs
 * only text, style and box. LinesOf turns arranged letters back into a string, which makes line
 * breaks easy to compare. Several expected numbers rest on the metrics of the two fonts named
 * here.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/text/Utf8.h"
#include "support/TestLog.h"

namespace Tarnvale {
namespace {

const TextStyle Sentence{.font = "Quicksand", .size = 40};

TextLayout Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
    return TextLayout::Arrange(RichText::Parse(text), style, box);
}

// The width 0 sets no limit here, because the styles passed in do not turn wrapping on; the result
// is the natural width.
float WidthOf(std::string_view text, const TextStyle& style = Sentence) {
    return TextLayout::Measure(RichText::Parse(text), style, 0).x;
}

// The letters of each line, with "|" between lines.
std::string LinesOf(const TextLayout& layout) {
    // Spaces leave no letter behind, so "one two" comes out as "onetwo". A layout without letters
    // makes at(0) throw.
    std::string lines;
    float y = layout.letters.at(0).pen.y;
    for (const auto& letter : layout.letters) {
        if (letter.pen.y != y) lines += '|';
        y = letter.pen.y;
        Utf8::Append(lines, letter.glyph->code);
    }
    return lines;
}

TEST(RichText, TakesOutOnlyTheTagsThatItKnows) {
    // In the last case a three-byte sequence cut after two bytes becomes one replacement
    // character, and the stray byte becomes another.
    const std::map<std::string, std::string> shown{
        {"<color=#FF0000>3</color>/<color=green>5</color>", "3/5"},
        {"a < b > c <b>", "a < b > c <b>"},
        {"<color=#12>x</color> <color=", "<color=#12>x <color="},
        {"<sprite=Icons/coin>12", "12"},
        {"é – € 😀", "é – € 😀"},
        {"cut\xe2\x82 \xff", "cut\ufffd \ufffd"},
    };
    for (const auto& [text, plain] : shown) EXPECT_EQ(RichText::Parse(text).Plain(), plain);
    EXPECT_EQ(RichText::Parse("<color=red>", false).Plain(), "<color=red>");
}

TEST(RichText, ColoursNest) {
    // Eight digits carry the alpha last, so b is green with alpha 0. Closing its tag brings back
    // the red around it, not the default.
    const auto characters = RichText::Parse("<color=#ff0000>a<color=#00FF0000>b</color>c</color>d").characters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].color, Color::Hex(0x00ff00, 0));
    EXPECT_EQ(characters[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(characters[3].color, std::nullopt);
}

TEST(TextLayout, DigitsShareOneWidthAndLettersAreKerned) {
    for (const char* font : {"CherryBomb", "Quicksand"}) {
        EXPECT_EQ(WidthOf("1,171", {.font = font}), WidthOf("8,404", {.font = font})) << font;
    }
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
}

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyAWordTooLongForAnyLine) {
    TextStyle style = Sentence;
    style.wrap = true;
    const Vec2 box{WidthOf("one two"), 1000};
    // The box is exactly as wide as "one two", so a line that just fits must not wrap.
    EXPECT_EQ(LinesOf(Arrange("one two three\nsix", style, box)), "onetwo|three|six");
    EXPECT_FALSE(Arrange("one two three", style, box).overflows);
    EXPECT_EQ(TextLayout::Measure(RichText::Parse("one two three"), style, box.x), (Vec2{box.x, 104}));

    const TextLayout split = Arrange("mmmmm", style, {WidthOf("mmm"), 1000});
    EXPECT_EQ(LinesOf(split), "mmm|mm");
    EXPECT_TRUE(split.overflows);
    // A line takes at least one letter, even in a box narrower than that letter.
    EXPECT_EQ(LinesOf(Arrange("ab c", style, {1, 1})), "a|b|c");
}

TEST(TextLayout, ShrinksNoMoreThanItMustAndOverflowsOnlyAtItsSmallest) {
    TextStyle style = Sentence;
    style.minSize = 28;
    const float width = WidthOf("Turnip Field");
    struct Case {
        Vec2 box;
        float size;
        bool overflows;
    };
    // At 0.81 of the width the exact fit would be 32.4, and 32 is chosen. Half the width would
    // need 20, so the size stops at 28 and the text overflows.
    for (const auto& [box, size, overflows] : {Case{{width, 40}, 40, false}, Case{{width * 0.81f, 40}, 32, false},
                                               Case{{width, 35}, 35, false}, Case{{width / 2, 40}, 28, true}}) {
        const TextLayout layout = Arrange("Turnip Field", style, box);
        EXPECT_EQ(layout.size, size);
        EXPECT_EQ(layout.overflows, overflows);
    }
}

TEST(TextLayout, CentresCapitalsAndPicturesOnTheMiddleOfTheBox) {
    const TextLayout layout = Arrange("<sprite=Icons/coin>H", {.font = "CherryBomb", .size = 100}, {400, 300});
    const auto& letter = layout.letters.at(0);
    // The ink is measured for size 1, hence the factor 100.
    EXPECT_NEAR(letter.pen.y + 100 * letter.glyph->ink.Center().y, 150, 2);
    EXPECT_NEAR(layout.pictures.at(0).rect.Center().y, 150, 0.01);
    EXPECT_GE(letter.pen.x, layout.pictures.at(0).rect.Right());
}

TEST(Font, BorrowsWhatItLacks) {
    const Font& title = Font::Named("CherryBomb");
    // A glyph missing from one font comes from the other; one that cannot be borrowed becomes a
    // question mark.
    EXPECT_EQ(Font::Named("Quicksand").GlyphFor(U'あ').font, &title);
    EXPECT_EQ(title.GlyphFor(U'😀').code, U'?');

    Font::Named("Nameless");
    EXPECT_TRUE(TestLog::TakeError("Nameless"));
}

}  // namespace
}  // namespace Tarnvale
