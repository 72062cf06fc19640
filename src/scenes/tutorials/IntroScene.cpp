/*
 * Builds the opening scene and the templates for its text and its comic pages. The scene layers a
 * ruined map, the blockers with a scuffle on their dark cover, the sequence player and an opening
 * fade, and then adds the component that gets the intro's names and timings. The steps can't be
 * shuffled freely: the blockers need the menu manager, and the scuffle needs the "Fade" child that
 * exists only after the blockers are built.
 */
#include "engine/animation/Skeleton.h"
#include "game/story/intro/IntroText.h"
#include "game/story/intro/RiruRuvorivIntro.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/AudioManager.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/Map.h"
#include "scenes/main/MapGeometry.h"
#include "scenes/main/Overlays.h"
#include "scenes/tutorials/StoryStage.h"
#include "scenes/ui/MenuContainers.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Raising this registers a further IntroPage template, which then needs a picture and a term named
// Intro/page_N for its number.
constexpr int PageCount = 4;

// The realm as the king finds it.
void BuildRuins(Object& layer) {
    // Starts from the map that BuildMap makes and changes only what differs, so changes to the
    // map's layout reach the intro too.
    const MapParts map = BuildMap(layer);
    map.cliff.SetActive(false);
    Kit::Picture(map.castle, "ruin", "Castle/castle_001");
    for (int district = 0; district < MapGeometry::DistrictCount; ++district) {
        Object& plot = map.districts.AddChild("plot").Place(MapGeometry::Plot(district));
        // Geometry counts districts from 0 but the skeleton files count from 1, so district 0
        // loads Districts/district_001_SkeletonData.
        plot.AddChild("ruin")
            .Place(MapGeometry::Building(district))
            .Add<Skeleton>(fmt::format("Districts/district_{:03}_SkeletonData", district + 1), "unconstructed");
    }
}

// What can be made out of the fight for the spoons, once the screen is dark.
void AddScuffle(Object& darkness) {
    constexpr Vec2 Places[] = {{-200, -260}, {210, -20}, {-40, 250}};
    for (int index = 0; index < std::ssize(Places); ++index) {
        Object& blow = Kit::Group(darkness, "blow", Kit::At(Anchor::Center, Places[index], {620, 160}));
        // The first and third blow lean by -8 and the second by 10, so neighbours never tilt the
        // same way.
        blow.rotation = index % 2 == 0 ? -8 : 10;
        Particles& dust = Kit::Effect(blow, "dust", Kit::Dust(320));
        Particles& stars = Kit::Effect(blow, "stars", Kit::Sparkle());
        const Term term(fmt::format("Intro/Scuffle{}", index + 1));
        Object& word = Kit::Label(blow, "word", Kit::Loud(110, Kit::Gold), {}, term).GetObject();
        // Starts at no size, or the word would stand there in full during the wait before its
        // tween.
        word.scale = {};
        // The words start at 0.5, 1.0 and 1.5 seconds and last 0.2 + 0.6 + 0.15 = 0.95 each, so
        // each is still up when the next one comes, and the last is gone at 2.45. The index is
        // copied because the loop's variable is gone by the time this runs.
        Kit::WhenShown(blow, [&word, &dust, &stars, index] {
            return Sequence()
                .AppendInterval(0.5f + 0.5f * static_cast<float>(index))
                .AppendCallback([&dust] { dust.Play(); })
                .AppendCallback([&stars] { stars.Play(); })
                .Append(ScaleTo(word, 1, 0.2f).Eased(Ease::OutBack))
                .AppendInterval(0.6f)
                .Append(ScaleTo(word, 0, 0.15f));
        });
    }
}

void BuildIntroScene(Object& scene) {
    scene.AddChild("AudioManager").Add<AudioManager>().playAudioOnStart = false;
    BuildRuins(scene.AddChild("Map"));
    MenuManager& menus = AddMenuManager(scene);
    Object& blockers = scene.AddChild("BlockerHUD");
    blockers.layer = Layers::Blockers;
    BuildBlockers(blockers, menus);
    AddScuffle(blockers.Child("Fade"));
    BuildSequenceSystem(scene);
    AddOpeningFade(scene);

    auto& intro = scene.Add<RiruRuvorivIntro>();
    intro.nextSceneName = "Main";
    intro.sequence = "intro";
    intro.cameraDuration = 3.6f;
    intro.warSfx = "effect_war";
    intro.warDuration = 2;
}

// The first words, over the climbing camera. They leave by themselves, so the page never shows its button.
void BuildIntroText(Object& root) {
    auto& page = root.Add<IntroText>();
    page.textKing = Kit::Label(root, "textKing", Kit::Loud(104), Kit::Sized(1000, 200), Term("Intro/Opening"));
    page.btnNext =
        Kit::RoundButton(root, "btnNext", "Icons/arrow_right", Kit::At(Anchor::Center, {0, 260}, {140, 140}));
    page.btnNext->SetActive(false);

    Object& words = page.textKing->GetObject();
    // Hides the words until the first fade below, which waits 0.3 seconds.
    words.alpha = 0;
    page.anim = root.Add<Animator>();
    // The delays count from the start of the state. The words fade in from 0.3 to 0.9 seconds
    // along with the sound, drift for 3 seconds in all and fade out from 2.55 to 2.95, so they are
    // gone just before the drift stops. A change to one time calls for a look at the others.
    page.anim->AddState("Opening")
        .At(0.3f, [&page] { page.PlaySfx(1); })
        .Plays(FadeTo(words, 1, 0.6f).Delay(0.3f))
        .Plays(MoveYTo(words, -120, 3).Eased(Ease::Linear))
        .Plays(FadeTo(words, 0, 0.4f).Delay(2.55f));
}

// The pages are dealt like cards, each a little askew.
void BuildComicPage(Object& root, int number) {
    AddStoryPage(root);
    // Even pages come in from the right and odd ones from the left, and the tilt follows the same
    // sign: page 1 turns from -14 to -2, page 2 from 14 to 2.
    const float side = number % 2 == 0 ? 1 : -1;
    // Serves both as the picture's name and as the caption's term, so the two must be kept under
    // the same name.
    const std::string name = fmt::format("Intro/page_{}", number);

    Object& picture = Kit::Picture(root, "picture", name, Kit::At(Anchor::Center, {0, -220}, {960, 760})).GetObject();
    picture.rotation = 2 * side;
    Kit::WhenShown(picture, [&picture, side] {
        // With From() the given values are where the tweens start, and they end at the place and
        // tilt the picture has already. That tilt must therefore be set before this.
        return Sequence()
            .Append(MoveXTo(picture, CanvasSize.x * side, 0.35f).From())
            .Join(RotateTo(picture, 14 * side, 0.5f).From().Eased(Ease::OutBack));
    });

    const Kit::Box captionPlace = Kit::At(Anchor::Center, {0, 330}, {940, 290});
    Object& caption = Kit::Surface(root, "caption", Kit::Surfaces::Frame, captionPlace).GetObject();
    Kit::Label(caption, "captionText", Kit::Prose(44), Kit::Inside({64, 44, 64, 44}), Term(name));
    Kit::PopIn(caption, 0.15f);
}

}  // namespace

void RegisterIntroScene() {
    Templates::Register(RiruRuvorivIntro::SceneName, BuildIntroScene);
    Templates::Register<IntroText>(BuildIntroText);
    for (int number = 1; number <= PageCount; ++number) {
        // The number is copied, since the builder runs long after the loop has moved on.
        Templates::Register(fmt::format("IntroPage{}", number),
                            [number](Object& root) { BuildComicPage(root, number); });
    }
}

}  // namespace Tarnvale::Hollowmere::UI
