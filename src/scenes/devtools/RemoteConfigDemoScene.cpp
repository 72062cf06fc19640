/*
 * Builds the scene that tries out RemoteConfigClient with attributes entered by hand.
 * BuildRemoteConfigDemo adds the client and the stage, then passes one RemoteConfigClientDemo
 * through the helpers, which create the controls and store them in its fields. The parts stack in
 * the body column in the order of their creation: user attributes, app attributes, user id, fetch
 * button, results. Reordering the calls therefore rearranges the screen.
 */
#include "game/devtools/demos/RemoteConfigClientDemo.h"
#include "game/services/remoteconfig/RemoteConfigClient.h"
#include "scenes/devtools/DemoStage.h"

namespace Tarnvale::Hollowmere {
namespace {

using Tools::RemoteConfig::RemoteConfigClient;
using Tools::RemoteConfig::Demo::RemoteConfigClientDemo;

constexpr float ConfigLineHeight = 92;

// A row of fixed height, whose parts start at the left and are centred on its middle line.
Object& Line(Object& parent, std::string name) {
    Object& line = Kit::Row(parent, std::move(name), Kit::Tall(ConfigLineHeight), 24);
    line.Get<RowLayout>().alignment = {0, 0.5f};
    return line;
}

Toggle& LabelledToggle(Object& parent, std::string name, Term term) {
    Object& line = Line(parent, name + "Line");
    Toggle& toggle = Kit::Toggle(line, std::move(name), Kit::Sized(88, 88));
    // The toggle keeps its 88 units, and the label stretches over what is left of the row.
    Kit::Stretch(Kit::Label(line, "label", Kit::Plain(38, Kit::Ink, TextAlign::Left), {}, std::move(term)).GetObject());
    return toggle;
}

// References to two parts of the scene, so that one call can hand back both. They are meant to be
// stored in the demo's fields at once.
struct NumberLine {
    Slider& slider;
    Text& value;
};

NumberLine SliderLine(Object& parent, std::string name, std::string valueName, Term term, float most) {
    Object& line = Line(parent, name + "Line");
    Kit::Label(line, "label", Kit::Plain(38, Kit::Ink, TextAlign::Left), Kit::Sized(150, ConfigLineHeight),
               std::move(term));
    Slider& slider = Kit::Slider(line, std::move(name), Kit::Sized(560, 40));
    // The top of the slider's range: 100 for the age, 50 for the level.
    slider.maxValue = most;
    Text& value = Kit::Label(line, std::move(valueName), Kit::Loud(44), Kit::Sized(110, ConfigLineHeight));
    return {slider, value};
}

// Returns the inner column, not the window around it. The height is made for three lines: 3 * 92,
// two gaps of 8, and 20 above and below make 332. A fourth line needs a new sum.
Object& AttributeWindow(Object& body, std::string name) {
    Object& window =
        Kit::Surface(body, std::move(name), Kit::Surfaces::Inset, Kit::Tall(3 * ConfigLineHeight + 56)).GetObject();
    return Kit::Column(window, "lines", Kit::Inside({24, 20, 24, 20}), 8);
}

void AddUserAttributes(Object& body, RemoteConfigClientDemo& demo) {
    demo.isCustomUserAttributeToggle =
        LabelledToggle(body, "isCustomUserAttributeToggle", Term("Demo/CustomUserAttributes"));
    Object& lines = AttributeWindow(body, "userAttributeWindow");
    // The column's parent is the inset itself, so the demo holds the frame together with the lines
    // in it.
    demo.userAttributeWindow = *lines.Parent();
    demo.nameField = Kit::TextField(lines, "nameField", Kit::Tall(ConfigLineHeight), Term("Demo/Name"));
    const auto age = SliderLine(lines, "ageSlider", "ageText", Term("Demo/Age"), 100);
    demo.ageSlider = age.slider;
    demo.ageText = age.value;
    demo.hasCreditCardToggle = LabelledToggle(lines, "hasCreditCardToggle", Term("Demo/HasCreditCard"));
}

void AddAppAttributes(Object& body, RemoteConfigClientDemo& demo) {
    demo.isCustomAppAttributeToggle =
        LabelledToggle(body, "isCustomAppAttributeToggle", Term("Demo/CustomAppAttributes"));
    Object& lines = AttributeWindow(body, "appAttributeWindow");
    demo.appAttributeWindow = *lines.Parent();
    demo.latestStageIdField =
        Kit::TextField(lines, "latestStageIdField", Kit::Tall(ConfigLineHeight), Term("Demo/LatestStageId"));
    const auto level = SliderLine(lines, "levelSlider", "levelText", Term("Demo/Level"), 50);
    demo.levelSlider = level.slider;
    demo.levelText = level.value;
    demo.hasDefeatedBossToggle = LabelledToggle(lines, "hasDefeatedBossToggle", Term("Demo/HasDefeatedBoss"));
}

void AddResults(Object& body, RemoteConfigClientDemo& demo) {
    // Five lines of 56 without gaps, with 20 above and below, make 320. A sixth result needs a
    // larger factor here.
    Object& inset = Kit::Surface(body, "results", Kit::Surfaces::Inset, Kit::Tall(5 * 56 + 40)).GetObject();
    Object& column = Kit::Column(inset, "lines", Kit::Inside({28, 20, 28, 20}), 0);
    const auto result = [&column](std::string name) -> Text& {
        return Kit::Label(column, std::move(name), Kit::Verbatim(Kit::Plain(36, Kit::Ink, TextAlign::Left)),
                          Kit::Tall(56));
    };
    demo.assignmentIDText = result("assignmentIDText");
    demo.configOriginText = result("configOriginText");
    demo.tutorialIdText = result("tutorialIdText");
    demo.enemyNumText = result("enemyNumText");
    demo.isHandsomeText = result("isHandsomeText");
}

void BuildRemoteConfigDemo(Object& scene) {
    scene.AddChild("RemoteConfigClient").Add<RemoteConfigClient>().isLogEnabled = true;
    const auto stage = Kit::DemoStage(scene, Term("Demo/RemoteConfigTitle"));
    auto& demo = scene.Add<RemoteConfigClientDemo>();
    AddUserAttributes(stage.body, demo);
    AddAppAttributes(stage.body, demo);
    demo.customUserIdField =
        Kit::TextField(stage.body, "customUserIdField", Kit::Tall(ConfigLineHeight), Term("Demo/CustomUserId"));
    Object& buttons = Kit::ButtonGrid(stage.body, "buttons", 1, 128, 1);
    demo.fetchConfigsBtn = Kit::DemoButton(buttons, "fetchConfigsBtn", Kit::Confirm);
    AddResults(stage.body, demo);
}

}  // namespace

void RegisterRemoteConfigDemo() {
    Templates::Register("RemoteConfigClientDemo", BuildRemoteConfigDemo);
}

}  // namespace Tarnvale::Hollowmere
