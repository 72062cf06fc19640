/*
 * Provides the stage for stories and tutorials: a sequence player with a dialogue panel on either
 * side, a skip button and a fade image. AddMapReveals and AddPanelOpeners then bind named
 * responses of that player to shared variables and to a tab, which lets a sequence change the game
 * by name alone. They take the player, so BuildSequenceSystem has to come first. The opening
 * cover, the menu's cinematic and the frame of a tappable story page are built here as well.
 */
#include "scenes/tutorials/StoryStage.h"

#include "game/hud/MainMenuCinematic.h"
#include "game/lessons/TutorialManager.h"
#include "game/progression/castles/CastleView.h"
#include "game/story/SequenceSystem.h"
#include "game/story/intro/AwakeFader.h"
#include "game/story/intro/ChapterIntro.h"
#include "game/tutorials/scripts/BottomTabs.h"
#include "game/ui/Layers.h"
#include "game/variables/SharedAssets.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The portraits are placed from this too, so moving the frame takes them along.
constexpr Rect FramePlace{30, 1400, 1020, 380};
constexpr Vec2 PortraitSize{560, 640};
constexpr Vec2 PlateSize{440, 100};

// The portraits face right, so the one on the right is mirrored.
Image& AddPortrait(Object& panel, bool isLeft) {
    constexpr float Tuck = 24;
    // Stands the portrait on the frame's upper edge, sunk by Tuck: 1400 - 640 + 24 = 784 puts its
    // lower edge at 1424, which is 24 inside the frame.
    const Vec2 offset{isLeft ? 50.0f : -50.0f, FramePlace.y - PortraitSize.y + Tuck};
    Object& speaker = Kit::Group(panel, "speaker", {isLeft ? Anchor::TopLeft : Anchor::TopRight, offset, PortraitSize});
    // The mirroring is on the group and not on the picture. The tween below ends with the
    // picture's own scale at 1, which would undo a mirroring set there.
    speaker.scale.x = isLeft ? 1 : -1;

    Image& portrait = Kit::Picture(speaker, "dialogueSprite", "");
    // The pivot is the middle of the lower edge, so the squash below moves the head while the feet
    // stay put.
    Object& figure = portrait.GetObject().SetPivot({0.5f, 1});
    Kit::WhenShown(figure, [&figure] {
        figure.scale = {1.03f, 0.93f};
        return ScaleTo(figure, 1, 0.25f).Eased(Ease::OutBack);
    });
    return portrait;
}

// Takes the corner away from the speaker: right for the left portrait, left for the right one. The
// offset of -48 lifts almost half of the plate's 100 above the frame.
Text& AddNamePlate(Object& frame, bool isLeft) {
    const Kit::Box box{isLeft ? Anchor::TopRight : Anchor::TopLeft, {isLeft ? -44.0f : 44.0f, -48}, PlateSize};
    Object& plate = Kit::Surface(frame, "plate", Kit::Surfaces::Plate, box).GetObject();
    return Kit::Label(plate, "dialogueTitle", Kit::Loud(48), Kit::Inside({24, 8, 24, 18}));
}

DialogueView& AddDialoguePanel(Object& stage, std::string name, DialoguePortraitAlignment alignment) {
    const bool isLeft = alignment == DialoguePortraitAlignment::Left;
    // The panel starts switched off. Its name and that of its "background" child are looked up or
    // relied on by BuildSequenceSystem, so rename them in both places.
    Object& panel = stage.AddChild(std::move(name));
    panel.SetActive(false);
    // Beneath what a tutorial lifts, which stays bright while the advisor speaks of it.
    Kit::Scrim(panel, "background", Kit::Dusk.WithAlpha(0.4f)).GetObject().layer = Layers::DialogueShade;

    auto& view = panel.Add<DialogueView>();
    // Made before the frame, so that the frame covers the strip where the portrait is tucked in.
    view.dialogueSprite = AddPortrait(panel, isLeft);
    Object& frame = Kit::Surface(panel, "frame", Kit::Surfaces::Frame).GetObject().Place(FramePlace);
    view.dialogueTitle = AddNamePlate(frame, isLeft);
    const TextStyle prose = Kit::Prose(44, Kit::Ink, TextAlign::Left);
    view.dialogueText = Kit::Label(frame, "dialogueText", prose, Kit::Inside({76, 64, 110, 52}));
    view.textAnimator = view.dialogueText->GetObject().Add<Typewriter>();
    // At this speed a line of 120 characters takes two seconds to appear.
    view.textAnimator->charactersPerSecond = 60;

    Object& corner = Kit::Group(frame, "corner", Kit::At(Anchor::BottomRight, {-52, -44}, {60, 60}));
    view.carret = Kit::Picture(corner, "carret", "Icons/arrow_down").GetObject();
    view.dialogueButton = panel.AddChild("dialogueButton").Add<Button>();
    return view;
}

// Makes a response set a shared variable. Value is deduced from the argument and also picks the
// asset's type: `true` asks for a bool variable and `castle - 1` for an int one, so it must match
// how the variable is declared. The subscription ends with the asset, which the lambda holds by
// reference.
template <class Value>
void AddReveal(SequenceSystem& player, const std::string& response, const char* variable, Value value) {
    auto& asset = SharedAssets::Get<PlumeAssets::BaseVariable<Value>>(variable);
    player.responses[response].Subscribe(asset.UntilDestroyed(), [&asset, value] { asset.Set(value); });
}

}  // namespace

SequenceSystem& BuildSequenceSystem(Object& scene) {
    Object& stage = scene.AddChild("SequenceSystem");
    stage.layer = Layers::Dialogue;

    auto& player = stage.Add<SequenceSystem>();
    player.fadeImage = Kit::Scrim(stage, "fadeImage", Colors::White);
    player.fadeImage->SetActive(false);
    player.parentSpawn = stage.AddChild("parentSpawn");
    player.dialogueLeft = AddDialoguePanel(stage, "dialogueLeft", DialoguePortraitAlignment::Left);
    player.dialogueRight = AddDialoguePanel(stage, "dialogueRight", DialoguePortraitAlignment::Right);
    player.backgroundLeft = player.dialogueLeft->GetObject().Child("background").Get<Image>();
    player.backgroundRight = player.dialogueRight->GetObject().Child("background").Get<Image>();
    player.nextSfx = "effect_dialogue";

    const Kit::Box skipPlace = Kit::At(Anchor::BottomRight, {-44, -22}, {220, 104});
    player.skipButton = Kit::Button(stage, "skipButton", Term("Story/Skip"), Kit::Quiet, skipPlace);
    player.skipButton->SetActive(false);
    return player;
}

void AddMapReveals(SequenceSystem& player) {
    constexpr int CastleCount = 5;
    AddReveal(player, "revealCliff", "unlockCliff", true);
    AddReveal(player, "revealMap", "unlockMap", true);
    AddReveal(player, "revealBuyView", "unlockBuyView", true);
    AddReveal(player, "revealMayorBuy", "unlockMayorBuy", true);
    // All castles share one number, set to one less than the castle's own: revealCastle2 sets
    // unlockCastle to 1 and revealCastle5 sets it to 4. The first castle has no response.
    for (int castle = 2; castle <= CastleCount; ++castle) {
        AddReveal(player, fmt::format("revealCastle{}", castle), "unlockCastle", castle - 1);
    }
}

void AddPanelOpeners(SequenceSystem& player) {
    player.responses["openUpgrades"].Subscribe(player.UntilDestroyed(), [] { BottomTabs::Open(BottomTabs::Upgrades); });
}

// The castle's view is passed in and so must be built before. The flags and the event are fetched
// by name from the shared assets, so they are the same ones other code gets under those names.
MainMenuCinematic& AddCinematic(Object& hud, CastleView& castle) {
    auto& cinematic = hud.AddChild("cinematicView").Add<MainMenuCinematic>();
    cinematic.castleView = castle;
    cinematic.isIntroCompleted = SharedAssets::Flag("introCompleted");
    cinematic.offlineCoinActive = SharedAssets::Flag("offlineCoinActive");
    cinematic.onMenuInitialized = SharedAssets::Event("onMenuInitialized");
    cinematic.tutorialIntro = IntroTutorialId;
    return cinematic;
}

void AddOpeningFade(Object& scene) {
    Object& cover = scene.AddChild("AwakeFader");
    cover.layer = Layers::Dialogue;
    // Fully opaque from the start, so the scene stays covered until the fader changes the image.
    auto& image = cover.Add<Image>(Kit::Dusk.WithAlpha(1));
    cover.Add<AwakeFader>().image = image;
}

void AddStoryPage(Object& root) {
    Kit::Scrim(root, "scrim", Kit::Dusk);
    const Kit::Box hintPlace = Kit::At(Anchor::Bottom, {0, -220}, {800, 70});
    Kit::Pulse(Kit::Label(root, "hint", Kit::Loud(42, Kit::PaleGold), hintPlace, Term("Story/TapToGoOn")).GetObject());
    // The hint is only a label; the tap itself is taken by this button, which has no picture or
    // caption of its own.
    Kit::AddMenu<ChapterIntro>(root).nextButton = root.AddChild("nextButton").Add<Button>();
}

}  // namespace Tarnvale::Hollowmere::UI
