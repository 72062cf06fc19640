/*
 * Builds the hall that the offering screens share: the backdrop, the king, the altar with its
 * particles, and the frame and figures for a panel in front. BuildHall assembles the scene and
 * fills the view, leaving `content` for the caller. The king's "rebuild" state then runs the show
 * on a timeline, from his animation through the coins and heirlooms to the call that reports
 * completion. Screens that need less can use the king, panel or figure helpers alone.
 */
#include "scenes/progression/offering/Hall.h"

#include "game/progression/rebuild/offering/HallView.h"
#include "game/ui/audio/AudioManager.h"
#include "scenes/kit/Effects.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr float PanelHeight = 950;

// From the king's chest into the chalice.
ParticleOptions CoinStream() {
    return {.pictures = {"Icons/coin"},
            .rate = 40,
            .duration = 0.9f,
            .lifetime = {0.8f, 1},
            .speed = {900, 1700},
            .spread = 200,
            .drag = 4,
            .spin = {-240, 240},
            .size = {56, 80},
            .scaleOverLife = {0.4f, 1, 1, 0.6f}};
}

// Starts from the kit's toss and replaces lifetime, speed and size; the other settings follow
// Kit::Toss.
ParticleOptions HeirloomFountain() {
    ParticleOptions look = Kit::Toss("Icons/heirloom", 18);
    look.lifetime = {1.3f, 1.7f};
    look.speed = {900, 1600};
    look.size = {84, 124};
    return look;
}

// Holds references only, so a copy still points at the same objects and must not be used after
// they are destroyed.
struct Altar {
    Object& object;
    Particles& coins;
    Particles& heirlooms;
};

Altar AddAltar(Object& window) {
    Object& altar = Kit::Group(window, "offeringImage", Kit::At(Anchor::Top, {0, 1130}, {576, 528}));
    Kit::PopIn(altar, 0.25f);
    Kit::Glory(altar, Kit::At(Anchor::Top, {0, -250}, {760, 760}));
    Kit::Picture(altar, "altar", "Offering/altar");
    Kit::Effect(altar, "twinkle", Kit::Twinkle({640, 500}));

    Particles& coins = Kit::Effect(altar, "coins", CoinStream(), Kit::At(Anchor::Top, {0, -440}, {}));
    Particles& heirlooms = Kit::Effect(altar, "chalice", HeirloomFountain(), Kit::At(Anchor::Top, {0, 60}, {}));
    // Coins fly towards the chalice emitter, which therefore has to exist before this line.
    coins.target = heirlooms.GetObject();
    Kit::Effect(heirlooms.GetObject(), "confetti", Kit::Confetti());
    Kit::Effect(heirlooms.GetObject(), "sparks", Kit::Sparkle());
    return {altar, coins, heirlooms};
}

// The figure must already carry a Skeleton, as the one from AddKingInHall does.
RebuildKingAnimator& AnimateKing(Object& figure, const Altar& altar) {
    constexpr float ChestOpens = 0.8f;
    // Matched to the coin stream: it starts at 0.8 and emits for 0.9, so the last coin leaves at
    // 1.7 and, living 0.8 to 1, is gone between 2.5 and 2.7. Change the stream's times and this
    // needs to move too.
    constexpr float ChestIsEmpty = 2.5f;
    auto& king = figure.Add<RebuildKingAnimator>();
    king.skeletonView = figure.Get<Skeleton>();
    king.animator = figure.Add<Animator>();

    king.animator->AddState("idle").At(0, [&king] { king.SkeletonAnim().Play("idle", true); });
    // `altar` is captured by value because the caller's struct is a local that is gone when the
    // state plays. Completion is reported at 2.5 on this timeline, whatever the length of the
    // skeleton's own animation.
    king.animator->AddState("rebuild")
        .At(0, [&king] { king.SkeletonAnim().Play("rebuild"); })
        .At(ChestOpens, [altar] { altar.coins.Play(); })
        .At(ChestIsEmpty, [&king, altar] {
            altar.heirlooms.Play();
            AudioManager::Instance().Play("effect_offering_end");
            king.OnRebuildAnimCompleted();
        });
    // The first name is the trigger and the second the state, so "initialize" brings the king back
    // to idle from wherever he is.
    king.animator->FromAnyState("initialize", "idle");
    king.animator->FromAnyState("rebuild", "rebuild");
    return king;
}

}  // namespace

Object& AddKingInHall(Object& hall) {
    Kit::Surface(hall, "picture", "Offering/hall").blocksTaps = true;
    Kit::Effect(hall, "motes", Kit::Twinkle({620, 760}), Kit::At(Anchor::Top, {0, 620}, {}));
    Object& king = Kit::Group(hall, "kingAnimator", Kit::At(Anchor::Top, {0, 380}, {540, 720}));
    king.Add<Skeleton>("King/King_SkeletonData", "idle").crossFade = 0.15f;
    return king;
}

void BuildHall(Object& root, HallView& view) {
    Object& window = Kit::Group(root, "window");
    // Raised as far as the bottom bar hides its edge, so that the panel leaves the king in sight.
    Object& king = AddKingInHall(Kit::Group(window, "hall", Kit::At(Anchor::Whole, {0, -140}, {})));
    const Altar altar = AddAltar(window);

    view.window = window;
    view.offeringImage = altar.object;
    view.kingAnimator = AnimateKing(king, altar);
    // Starts 1300 below its resting place, so the controls have to be brought up before they can
    // be used.
    view.content = Kit::Group(window, "content", Kit::At(Anchor::Whole, {0, 1300}, {}));
    view.content->layer = HallFront;
    view.tutorialRebuildCompleted = SharedAssets::Flag("tutorialRebuildCompleted");
}

Object& AddHallPanel(Object& content) {
    const Kit::Box box = Kit::At(Anchor::AlongBottom, {}, {-28, PanelHeight});
    Object& panel = Kit::Surface(content, "panel", Kit::Surfaces::Frame, box).GetObject();
    // The bottom inset is the bar's height plus 50: the frame runs on behind the bottom bar, but
    // the column ends above it.
    return Kit::Column(panel, "body", Kit::Inside({56, 54, 56, Kit::BottomBarHeight + 50}), 14);
}

// Each cell stretches, so figures in a row share its width. The caption takes 12 to 52 from the
// top, and the figure's inset begins at that same 52.
Text& AddFigure(Object& row, const std::string& name, Term caption, std::string_view icon, Color color) {
    Object& cell = Kit::Stretch(Kit::Group(row, name + "Cell"));
    Kit::Label(cell, "caption", Kit::Plain(30, Kit::FadedInk), Kit::At(Anchor::AlongTop, {0, 12}, {0, 40}),
               std::move(caption));
    return Kit::Amount(cell, name, icon, Kit::Loud(48, color), Kit::Inside({8, 52, 8, 12}));
}

}  // namespace Tarnvale::Hollowmere::UI
