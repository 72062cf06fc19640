/*
 * Builds the start-up scene and hands its pieces to a SplashScreen. BuildSplashScreen adds the
 * clock check, the services and the audio first, then the SplashScreen with its timings and names,
 * and then the backdrop, logos, title, loading bar and front fader in that order. The later pieces
 * begin transparent or inactive, which leaves only the backdrop in view at first. The managers of
 * the game are not built here; SplashScreen gets just the name of their template.
 */
#include "engine/animation/Skeleton.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/root/AppInstaller.h"
#include "game/root/startup/SplashScreen.h"
#include "game/ui/audio/AudioManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/StartUpServices.h"
#include "scenes/ui/MenuContainers.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr Color Sky = Color::Hex(0x4f86d6);
constexpr int TipCount = 8;

// Changes only the alpha, so the picture keeps its colour and needs nothing but a rising alpha to
// appear. Returning the same image lets a call wrap the creation inside an assignment.
Image& Unseen(Image& image) {
    image.color.a = 0;
    return image;
}

Object& AddClouds(Object& backdrop, float top) {
    Object& clouds = Kit::Group(backdrop, "clouds", Kit::At(0, top, CanvasSize.x, 260));
    clouds.Add<Skeleton>("Scenery/clouds", "idle");
    return clouds;
}

// All that there is to see while the first two services are asked.
void AddBackdrop(Object& scene) {
    Object& backdrop = Kit::Scrim(scene, "backdrop", Sky).GetObject();
    AddClouds(backdrop, 60);
    // Mirrored left to right, so the two bands of the same skeleton do not look alike.
    AddClouds(backdrop, 820).scale.x = -1;
    Kit::Glory(backdrop, Kit::At(Anchor::Bottom, {0, -60}, {420, 420}));
    Kit::Bob(
        Kit::Picture(backdrop, "crown", "Title/crown", Kit::At(Anchor::Bottom, {0, -190}, {150, 150})).GetObject());
    Kit::Label(backdrop, "caption", Kit::Loud(48), Kit::At(Anchor::Bottom, {0, -100}, {900, 70}),
               Term("StartUp/Waking"));
}

void AddLogos(Object& scene, SplashScreen& splash) {
    // The two logos share a size and a left edge. The first ends at 190 + 560 = 750, which leaves
    // 90 units before the second at 840.
    splash.makerLogo = Unseen(Kit::Picture(scene, "makerLogo", "Title/maker", Kit::At(180, 190, 720, 560)));
    splash.partnerLogo = Unseen(Kit::Picture(scene, "partnerLogo", "Title/partner", Kit::At(180, 840, 720, 560)));
    splash.fader = Unseen(Kit::Scrim(scene, "fader", Sky));
}

void AddTitle(Object& scene, SplashScreen& splash) {
    Object& art = scene.AddChild("splashArt");
    // Set on the parent of the title picture and the kingdom logo, not on each of them.
    art.alpha = 0;
    splash.splashArt = art;
    splash.titleScreen = Kit::Surface(art, "titleScreen", "Title/splash");
    splash.cnyTitleScreen = Sprite::Load("Title/splash_new_year");

    splash.kingdomLogo = Kit::Picture(art, "kingdomLogo", "Title/logo", Kit::At(90, 150, 900, 360));
    // Inactive in addition to the parent's zero alpha, so raising that alpha alone does not bring
    // the logo out.
    splash.kingdomLogo->SetActive(false);
    Kit::PopIn(splash.kingdomLogo->GetObject());
}

void AddLoadingBar(Object& scene, SplashScreen& splash) {
    Object& track = Kit::Surface(scene, "loadingSlider", "Kit/bar_track", Kit::At(90, 1720, 900, 56)).GetObject();
    // Inset by 5 on each side, the groove measures 890 by 46 within the 900 by 56 track, which
    // leaves a rim around the fill.
    Object& groove = Kit::Group(track, "groove", Kit::Inside(Edges::All(5)));
    splash.loadingSlider = track.Add<Slider>();
    splash.loadingSlider->fill = Kit::Surface(groove, "fill", "Kit/bar_gold").GetObject();
    splash.loadingSlider->SetActive(false);

    // The track ends at 1720 + 56 = 1776, so the text at 1792 starts 16 units below it.
    splash.loadingText = Kit::Label(scene, "loadingText", Kit::Loud(40), Kit::At(30, 1792, 1020, 70));
    splash.loadingText->SetActive(false);
    // Counts from 1, giving the keys "StartUp/Tip1" to "StartUp/Tip8". Raising TipCount calls for
    // texts under the new keys.
    for (int tip = 1; tip <= TipCount; ++tip) splash.loadingTips.push_back(fmt::format("StartUp/Tip{}", tip));
}

void BuildSplashScreen(Object& scene) {
    // Works by template name, so RegisterCoreTemplates must have run before this scene is built.
    Templates::Create(TypeName<TimeCheatDetector>(), scene);
    AddStartUpServices(scene);
    scene.AddChild("AudioManager").Add<AudioManager>().playAudioOnStart = false;

    auto& splash = scene.Add<SplashScreen>();
    // The name under which RegisterCoreTemplates offers the installer's tree, not the tree itself.
    splash.appInstaller = TypeName<AppInstaller>();
    splash.nextSceneName = "Main";
    splash.introCompleted = SharedAssets::Flag("introCompleted");
    splash.delay = 0.65f;
    splash.logoFadeDuration = 0.7f;
    splash.fanfare = "fanfare";
    splash.introAudioName = "opening-theme";

    AddBackdrop(scene);
    AddLogos(scene, splash);
    AddTitle(scene, splash);
    AddLoadingBar(scene, splash);
    splash.frontFader = Unseen(Kit::Scrim(scene, "frontFader", Kit::Dusk));
    UI::AddMenuManager(scene);
}

}  // namespace

void RegisterSplashScene() {
    Templates::Register(SplashScreen::SceneName, BuildSplashScreen);
}

}  // namespace Tarnvale::Hollowmere
