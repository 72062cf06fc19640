/*
 * Drives a text field with taps, typed text and erasing, sent as input events through the host,
 * and checks its value, what its text object shows and whether the host's text input is on. The
 * field sits in a box inside a mask, so that tests can hide it either way. Each change it reports
 * is collected in order, which shows how events are grouped as well as what they did.
 */
#include "engine/ui/TextField.h"

#include <gmock/gmock.h>

#include "engine/scene/Object.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class TextFieldTest : public EngineTest {
protected:
    TextFieldTest() {
        // Without rich text a typed "<b>" is shown as it stands and counts as three characters.
        field.text = box.AddChild("text").Add<Text>(TextStyle{.richText = false});
        field.placeholder = box.AddChild("placeholder");
        field.characterLimit = 5;
        field.OnValueChanged().Subscribe(Forever(), [this](const std::string& text) { changes.push_back(text); });
    }

    // All the events reach the field within one frame, and it reports one change for them
    // together.
    void Send(std::vector<InputEvent> events) { host.RunFrame(events); }
    void Tap(Vec2 point) { Send({{Kind::PointerDown, point}, {Kind::PointerUp, point}}); }
    void Type(std::string text) { Send({{.kind = Kind::Text, .text = std::move(text)}}); }
    std::string Shown() { return field.text->GetText(); }

    // The order of these members matters, as each initializer uses the one above it.
    Object& mask = Scene().AddChild("mask").Place({0, 0, 600, 200});
    Object& box = mask.AddChild("box");
    TextField& field = box.Add<TextField>();
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, TakesTypingOnlyWhileItHasFocusAndUpToItsLimit) {
    Type("ignored");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(field.placeholder->IsActive());
    EXPECT_FALSE(host.isTextInputOn);

    Tap({300, 100});
    EXPECT_TRUE(field.HasFocus().Value());
    EXPECT_TRUE(host.isTextInputOn);
    EXPECT_FALSE(field.placeholder->IsActive());
    Type("Hé");
    // "Hé" and "<b>" make five characters, so nothing of "ßü" fits.
    Send({{.kind = Kind::Text, .text = "<b>"}, {.kind = Kind::Text, .text = "ßü"}});
    EXPECT_EQ(field.GetText(), "Hé<b>") << "cut at whole characters";
    EXPECT_EQ(Shown(), "Hé<b>|");
    EXPECT_EQ(field.text->visibleCharacters, Text::AllCharacters);
    RunSeconds(0.6);
    // The caret stays in the text as its sixth character and is only left undrawn, so the line
    // keeps its width.
    EXPECT_EQ(field.text->visibleCharacters, 5) << "the caret blinks without moving the text";

    Send({{Kind::Erase}, {Kind::Erase}, {Kind::Erase}, {Kind::Erase}});
    EXPECT_EQ(field.GetText(), "H");
    // The second erase finds the field empty and adds no change.
    Send({{Kind::Erase}, {Kind::Erase}});
    EXPECT_THAT(changes, ElementsAre("Hé", "Hé<b>", "H", ""));

    Send({{Kind::Back}});
    EXPECT_TRUE(BackKey::Current().WasPressed()) << "the back key still goes to the menus";
    Tap({800, 800});
    EXPECT_FALSE(field.HasFocus().Value());
    EXPECT_FALSE(host.isTextInputOn);
    EXPECT_EQ(Shown(), "");
}

TEST_F(TextFieldTest, LosesFocusWhenHiddenOrMaskedAndHandsItOn) {
    field.SetText("abcdefgh");
    EXPECT_EQ(field.GetText(), "abcde");

    Tap({300, 100});
    box.SetActive(false);
    EXPECT_FALSE(host.isTextInputOn);
    box.SetActive(true);
    Type("x");
    EXPECT_EQ(field.GetText(), "abcde");

    // Emptied first, so that the limit cannot be what keeps the "x" out.
    field.SetText("");
    Tap({300, 100});
    mask.clips = true;
    mask.size.y = 0;
    Type("x");
    EXPECT_EQ(field.GetText(), "") << "a field clipped out of sight takes nothing";
    EXPECT_FALSE(field.HasFocus().Value());

    mask.size.y = 200;
    Object& other = Scene().AddChild("other").Place({0, 500, 600, 200});
    auto& second = other.Add<TextField>();
    second.text = other.Add<Text>();
    Tap({300, 100});
    // Focus moves straight from one field to the other, and text input has to stay on through it.
    second.Focus();
    EXPECT_FALSE(field.HasFocus().Value());
    EXPECT_EQ(TextField::Focused(), &second);
    EXPECT_TRUE(host.isTextInputOn);
}

TEST_F(TextFieldTest, APasswordFieldShowsOnlyHowLongItIs) {
    field.hidesText = true;
    field.SetText("sésame");
    EXPECT_EQ(field.GetText(), "sésam");
    // One star for each character: "sésam" has five, though six bytes in UTF-8.
    EXPECT_EQ(Shown(), "*****");
    Tap({300, 100});
    Send({{Kind::Erase}});
    EXPECT_EQ(Shown(), "****|");
}

}  // namespace
}  // namespace Tarnvale
