/*
 * Draws a label into a draw list and examines the quads that come out: how many there are, where
 * they lie and which part of the glyph atlas they take. Draw() uses half a pixel per canvas unit,
 * so a font size of 40 means glyphs of 20 pixels. Localized text and the typewriter are tested on
 * the same label, since both work by changing what it shows.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <set>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Typewriter.h"
#include "support/DrawnQuads.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

class TextTest : public EngineTest {
protected:
    std::vector<DrawList::Quad> Draw(float scale = 1) {
        // Resetting drops the quads of the draw before, so the counts are of this draw alone. The
        // odd fractions in the position make sure that whole pixels come from rounding.
        list.Reset(0.5f);
        text.Draw(list, {Affine::From({100.3f, 100.7f}, 0, {scale, scale}), object.Size()});
        return DrawnQuads::All(list);
    }

    Object& object = Scene().AddChild("label").Place({0, 0, 300, 100});
    Text& text = object.Add<Text>(TextStyle{.size = 40});
    DrawList list;
};

TEST_F(TextTest, FollowsItsTextItsSizeAndItsBox) {
    text.SetText("<color=red>ab</color> c");
    EXPECT_EQ(text.ShownText(), "ab c");
    // The tags and the space give no quads.
    EXPECT_EQ(Draw().size(), 3u);
    EXPECT_FALSE(text.Overflows());

    text.SetText("abcd");
    EXPECT_EQ(Draw().size(), 4u);
    object.size = text.PreferredSize(0);
    EXPECT_FALSE(text.Overflows());
    // The box was just fitted to size 40, so one step up is enough to overflow it.
    text.SetFontSize(41);
    EXPECT_TRUE(text.Overflows());
    object.size = text.PreferredSize(0);
    EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, DrawsAllOutlinesFirstAndOnWholePixels) {
    text.SetStyle({.size = 40, .outline = 4});
    text.SetText("ab");
    std::vector<int> reds;
    for (const auto& [corners, color] : Draw()) {
        reds.push_back(color[0]);
        const Vec2 pixel = corners[0].position * 0.5f;
        EXPECT_EQ(pixel, (Vec2{std::round(pixel.x), std::round(pixel.y)}));
        // One texel for each pixel, or the glyph would be blurred.
        EXPECT_EQ((corners[2].position - corners[0].position) * 0.5f, corners[2].source - corners[0].source);
    }
    EXPECT_EQ(reds, (std::vector{0, 0, 255, 255}));
}

TEST_F(TextTest, ATweenUsesFewGlyphSizesAndEndsCrisp) {
    text.SetText("W");
    std::set<std::pair<float, float>> glyphs;
    for (int step = 1; step <= 200; ++step) {
        text.SetFontSize(32 + static_cast<float>(step) * 0.0413f);
        // The source corner tells which glyph in the atlas was used, so the set counts the
        // different ones.
        const Vec2 source = Draw(static_cast<float>(step) / 100).at(0).corners[0].source;
        glyphs.insert({source.x, source.y});
    }
    EXPECT_LT(glyphs.size(), 15u);

    // At a steady scale the text gets the glyph of its exact size after some frames.
    for (int frame = 0; frame < 20; ++frame) Draw(2);
    const auto corners = Draw(2).at(0).corners;
    EXPECT_NEAR((corners[2].position - corners[0].position).x / 2, (corners[2].source - corners[0].source).x, 0.01);
}

TEST_F(TextTest, SurvivesTheAtlasStartingAfresh) {
    text.SetText("W");
    Draw();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const int generation = atlas.Generation();
    // About 280 large glyphs fill the atlas until it starts again and the "W" drawn above is gone
    // from it.
    for (float size = 200; size < 256; size += 0.2f) atlas.Find({&Font::Named("").GlyphFor('W'), size});

    Draw();
    ASSERT_NE(atlas.Generation(), generation);
    EXPECT_EQ(list.Batches()[0].texture, atlas.Find({&Font::Named("").GlyphFor('W'), 20}).sheet);
}

TEST_F(TextTest, ALocalizedTextFollowsItsTermAndTheLanguage) {
    auto& localized = object.Add<LocalizedText>("Yes");
    EXPECT_EQ(text.GetText(), Translate("Yes"));
    localized.SetTerm("No");
    EXPECT_EQ(text.GetText(), Translate("No"));

    // Overwritten by hand, so that only the change of language can bring the term back.
    text.SetText("stale");
    Localization::Current().SetLanguage(Localization::DebugLanguage);
    EXPECT_EQ(text.GetText(), "No");
}

TEST_F(TextTest, ATypewriterTypesSkipsAndReportsEachEndOnce) {
    auto& typewriter = object.Add<Typewriter>();
    typewriter.charactersPerSecond = 10;
    int ends = 0;
    typewriter.onTypingEnded.Subscribe(Forever(), [&] { ++ends; });

    typewriter.Type("<color=red>Héllo</color>");
    EXPECT_EQ(Draw().size(), 0u);
    RunSeconds(0.25);
    EXPECT_EQ(Draw().size(), 2u);
    // Five characters at 10 per second end at 0.5 seconds, and 0.55 have now passed.
    RunSeconds(0.3);
    EXPECT_EQ(ends, 1);

    typewriter.Type(text.GetText());
    EXPECT_EQ(Draw().size(), 0u);
    typewriter.Skip();
    // A second skip, and the second that follows, must not report the end again.
    typewriter.Skip();
    RunSeconds(1);
    EXPECT_EQ(Draw().size(), 5u);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace Tarnvale
