/*
 * Runs hand-built stories through the shared SequenceSystem and checks how their elements follow
 * one another. Small builders make the elements, Run queues them under a name, and the name lands
 * in a list when that run ends, so the list shows both completion and order. Elements advance by
 * taps, by their own timers or by NextSequence. The last two tests leave the stage aside: one uses
 * a bare dialogue box, the other the content check.
 */
#include <gmock/gmock.h>

#include "StoryTest.h"
#include "engine/audio/Audio.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/story/SequenceSystem.h"
#include "game/story/dialogue/CharacterEditor.h"
#include "game/story/dialogue/DialogueBox.h"
#include "game/story/intro/IntroText.h"
#include "game/tutorials/sequences/StoryContent.h"
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere {
namespace {

// The text is a term to look up, not the words themselves: "Intro/page_1" comes out as a text
// starting with "After".
SequenceData Line(std::string term, std::string character = "king") {
    return {.dialogue = {.character = std::move(character), .expression = "happy", .text = std::move(term)}};
}

SequenceData Fade(FadeType type) {
    return {.type = SequenceType::Fade, .fade = {.fadeType = type, .duration = 1}};
}

SequenceData Show(SequenceShowObject object) {
    return {.type = SequenceType::ShowObject, .showObject = std::move(object)};
}

// Has no duration, so it holds the run until NextSequence is called. Tests use it to park a run at
// a known element.
const SequenceData Pause{.type = SequenceType::Wait};

struct SequenceTest : StoryTest {
    SequenceTest() { Do("enter"); }

    static SequenceSystem& Stage() { return SequenceSystem::Instance(); }

    void Run(std::string name, std::vector<SequenceData> elements) {
        // The name is copied into the callback because a run may end long after this call returns,
        // or before it does when it has no elements and nothing is queued ahead.
        Stage().RunSequence({name, std::move(elements)}, Forever(), [this, name] { ended.push_back(name); });
    }

    Names ended;
};

TEST_F(SequenceTest, ATapCompletesALineAndTheNextLeavesItAndSkipStopsAtAnotherKind) {
    Names sounds;
    Audio::Current().OnPlayed().Subscribe(Forever(), [&](const std::string& name) { sounds.push_back(name); });
    Run("talk", {Line("Intro/page_1"), Line("Yes"), Line("Yes"), Fade(FadeType::FadeOut), Line("No", "nobody")});
    EXPECT_EQ(TextAt("dialogueTitle"), "King Bramwell");
    EXPECT_FALSE(IsActive("carret"));
    // The first tap completes the line being written and shows the caret without moving on.
    player.Tap("dialogueButton");
    EXPECT_TRUE(IsActive("carret"));
    EXPECT_THAT(TextAt("dialogueText"), testing::StartsWith("After"));

    // Skip passes over both "Yes" lines and halts at the fade, an element of another kind. The
    // skipped lines make no sound, so the dialogue effect has been heard once. The one-second fade
    // then leads to the last line, whose unknown speaker gives an empty title.
    player.Tap("SequenceSystem/skipButton");
    EXPECT_FALSE(IsActive("dialogueText"));
    EXPECT_EQ(std::ranges::count(sounds, "effect_dialogue"), 1);
    player.Wait(1.5);
    EXPECT_EQ(TextAt("dialogueText"), "No");
    EXPECT_EQ(TextAt("dialogueTitle"), "");
    player.Tap("dialogueButton");
    EXPECT_EQ(ended, Names{"talk"});
    EXPECT_FALSE(IsActive("fadeImage") || IsActive("SequenceSystem/skipButton"));
}

TEST_F(SequenceTest, LaterRunsWaitTheirTurnAndStartAtTheirFirstElement) {
    Run("first", {Pause, Pause});
    Stage().NextSequence();
    Run("empty", {});
    Run("third", {Line("Yes"), Line("No")});
    EXPECT_EQ(ended, Names{});
    // Leaves the second pause and so ends "first". "empty" has nothing to play and ends at once,
    // which lets "third" begin in the same call. It must show "Yes"; a position carried over from
    // the first run would show "No" or nothing.
    Stage().NextSequence();
    EXPECT_EQ(ended, (Names{"first", "empty"}));
    EXPECT_EQ(TextAt("dialogueText"), "Yes");
}

TEST_F(SequenceTest, AnElementThatIsCutShortDoesNotEndTheNextOne) {
    const SequenceData timed[] = {
        {.type = SequenceType::Wait, .wait = {true, 1}},
        {.type = SequenceType::CameraEvent, .camera = {.cameraTarget = CameraTarget::District3, .duration = 1}},
        Fade(FadeType::FadeOut),
        Show({"IntroPage1", true, 1}),
    };
    for (const SequenceData& element : timed) {
        SCOPED_TRACE(EnumName(element.type));
        Run("cut", {element, Pause});
        // Cuts the timed element off at its start and parks the run on the pause. The 2 seconds
        // that follow outlast its 1-second duration, so a leftover timer would fire and end the
        // pause, and the run would no longer be going.
        Stage().NextSequence();
        player.Wait(2);
        EXPECT_TRUE(Stage().SequenceIsRunning());
        EXPECT_FALSE(IsBlocked() || IsActive("fadeImage") || IsActive("IntroPage1"));
        Stage().NextSequence();
    }
    // The camera element was cut short too, yet the map rests at its target: District3 is index 2,
    // as the stops count from 0.
    EXPECT_NEAR(MapPosition(), UI::MapScrollingManager::Instance().districtScrollY[2], 0.001);
}

TEST_F(SequenceTest, ObjectsAndFadesLastAsLongAsTheyAreToldTo) {
    // The fade takes 1 second, the element without an object none, and the first page 2, so the
    // page leaves at 3 seconds: still there at 2.9, gone at 3.2. The second page is not waited
    // for, so the run ends right after showing it and the page stays, as does the faded-in image.
    Run("show", {Fade(FadeType::FadeIn), Show({}), Show({"IntroPage1", true, 2}),
                 Show({.objectTemplate = "IntroPage2", .waitForNextSequence = false})});
    player.Wait(2.9);
    EXPECT_TRUE(IsActive("IntroPage1"));
    player.Wait(0.3);
    EXPECT_EQ(ended, Names{"show"});
    EXPECT_FALSE(IsActive("IntroPage1"));
    EXPECT_TRUE(IsActive("IntroPage2") && IsActive("fadeImage"));
}

TEST_F(SequenceTest, TheIntroPagesButtonAdvancesOncePerClick) {
    Run("page", {Show({.objectTemplate = "IntroText", .waitForNextSequence = false}), Pause, Pause, Line("Yes")});
    player.Wait(3.2);
    // Two calls must not make one click count twice. "Yes" is the last element, so one advance too
    // many would end the run instead of showing it.
    for (int call = 0; call < 2; ++call) Find("IntroText").Get<UI::IntroText>().ShowNextButton();
    player.Tap("btnNext");
    player.Wait(10);
    EXPECT_EQ(TextAt("dialogueText"), "Yes");
}

TEST_F(SequenceTest, APlainBoxShowsItsTextUntilItIsHidden) {
    Object& object = World::Current().Scene().AddChild("box");
    auto& box = object.Add<UI::DialogueBox>();
    // The text is the one part this box is given, so Show and Hide must work without a title,
    // button or caret.
    box.dialogue = object.AddChild("words").Add<Text>();
    box.Hide();
    EXPECT_FALSE(IsActive("box/words"));
    box.Show("Hello");
    EXPECT_EQ(TextAt("box/words"), "Hello");
}

TEST_F(SequenceTest, ContentThatNamesWhatDoesNotExistIsRefused) {
    // Checks one faulty element or reward at a time and expects the error to name the field at
    // fault, so that whoever edits the content can find it.
    const auto expectRefusal = [](SequenceData element, const char* story, const char* field) {
        const ContentRows<Sequence> rows{{{"tale", {std::move(element)}}}, {{"tales.json", 1}}};
        const PlayerProgressionEditor chapters{{{}, {.reward = story}}};
        EXPECT_THAT([&] { CheckStoryContent(rows, CharacterEditor::Instance(), chapters); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(field)));
    };
    // Names are matched by case: "king" exists and "King" does not. The error points to the
    // expression, which cannot be found for an unknown character.
    expectRefusal(Line("Yes", "King"), "tale", "sequences[0].dialogue.expression");
    expectRefusal(Line("Perhaps"), "tale", "sequences[0].dialogue.text");
    expectRefusal({.type = SequenceType::CustomEvent, .customEvent = {"onNothing"}}, "tale", "customEvent.action");
    // The story itself is fine here, but the chapter asks for "tail" while the content holds
    // "tale". The index is 1 because entry 0 is the empty one before the first chapter.
    expectRefusal(Line("Yes"), "tail", "playerProgression[1].reward");
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
