/*
 * Builds the page that opens a chapter's story, the popup with the next chapter's goal, and a
 * small progress bar for the player's goal. The first two share a heading of icon, chapter, title
 * and description. The goal popup also carries its own farewell: on the Next trigger one Animator
 * seals the page, shrinks it away, lets a book fly to the top bar's dial and fades the scrim. The
 * three are registered as templates under their component types.
 */
#include "game/progression/chapters/views/ChapterHeading.h"
#include "game/progression/chapters/views/ChapterTargetMenu.h"
#include "game/progression/chapters/views/PlayerGoalView.h"
#include "game/story/intro/ChapterBookHide.h"
#include "game/story/intro/ChapterIntro.h"
#include "game/ui/audio/AudioManager.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/ChapterWidget.h"
#include "scenes/tutorials/StoryStage.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Fills a column from the top and puts the ChapterHeading on that same column, so a column can
// take one heading.
void AddHeading(Object& column) {
    Object& stage = Kit::Group(column, "stage", Kit::Tall(300));
    Kit::Glory(stage, Kit::Sized(420, 420));

    auto& heading = column.Add<ChapterHeading>();
    heading.icon = Kit::Picture(stage, "icon", "", Kit::Sized(240, 240));
    heading.chapterText = Kit::Label(column, "chapterText", Kit::Plain(38, Kit::FadedInk), Kit::Tall(36));
    heading.titleText = Kit::Label(column, "titleText", Kit::Loud(66, Kit::Gold), Kit::Tall(88));
    heading.descriptionText = Kit::Label(column, "descriptionText", Kit::Plain(32), Kit::Tall(44));
}

// The first page of a chapter's story.
void BuildChapterIntro(Object& root) {
    AddStoryPage(root);
    Object& window = Kit::Surface(root, "window", Kit::Surfaces::Frame, Kit::Sized(900, 750)).GetObject();
    Kit::PopIn(window);
    AddHeading(Kit::Column(window, "body", Kit::Inside({66, 116, 66, 66})));
    Kit::Ribbon(window, Term("Chapters/Finished"));

    ParticleOptions confetti = Kit::Confetti();
    // Nothing here calls Play() on this effect, so it has to start by itself when the page
    // appears.
    confetti.playsWhenEnabled = true;
    Kit::Effect(root, "confetti", std::move(confetti), Kit::At(Anchor::Center, {0, -200}, {}));
    // The button comes from AddStoryPage and is older than the window and confetti, which would
    // otherwise lie over it.
    root.Child("nextButton").MoveToFront();
}

void AddTarget(Object& column, ChapterTargetView& view) {
    Object& inset = Kit::Surface(column, "goal", Kit::Surfaces::Inset, Kit::Tall(190)).GetObject();
    // The goal and the line for having none fill the same inset, so only one of them can be shown
    // at a time.
    view.target = Kit::Column(inset, "target", {}, 4);
    Kit::Label(*view.target, "caption", Kit::Plain(36), Kit::Tall(48), Term("Chapters/Goal"));
    view.targetText = Kit::Amount(*view.target, "targetText", "Icons/coin", Kit::Loud(72, Kit::Gold), Kit::Tall(92));
    const Kit::Box inside = Kit::Inside({28, 12, 28, 12});
    view.noTarget = Kit::Label(inset, "noTarget", Kit::Prose(36), inside, Term("Chapters/NoGoal")).GetObject();
}

// Hidden; it is placed so that the book lands on the top bar's dial.
Object& AddFlyingBook(Object& root) {
    // A centred box is measured from the middle of the canvas, hence the half canvas taken off.
    // The dial's middle is (16 + 74, 14 + 74) = (90, 88). Taking off Destination as well puts the
    // book on that point when it reaches Destination within this group.
    const Vec2 offset = ChapterWidgetPlace.Center() - CanvasSize * 0.5f - ChapterBookHide::Destination;
    Object& flight = Kit::Group(root, "flight", Kit::At(Anchor::Center, offset, {}));
    flight.SetActive(false);
    flight.Add<ChapterBookHide>().book = Kit::Picture(flight, "book", "Intro/book", Kit::Sized(420, 500)).GetObject();
    return flight;
}

// The page gets the royal seal and is shut into the book, which flies home.
Animator& AddLeaving(Object& root, Object& window) {
    Object& seal =
        Kit::Picture(window, "seal", "Icons/crown", Kit::At(Anchor::Top, {130, 280}, {170, 170})).GetObject();
    seal.scale = {};
    Object& flight = AddFlyingBook(root);
    const Vec2 dial = ChapterWidgetPlace.Center();
    // Placed from the canvas corner, so the dial's middle serves as it is, without the shift the
    // book needs.
    Particles& sparks = Kit::Effect(root, "sparks", Kit::Sparkle(), Kit::At(dial.x, dial.y, 0, 0));

    auto& animator = root.Add<Animator>();
    animator.AddState("Shown").OnTrigger("Next", "Leaving");
    // The times interlock. The seal grows until 0.35, the window shrinks from 0.65 to 1, the book
    // appears at 1 and is gone at 2 as the sparks start, and the scrim fades from 2.1 to 2.7. The
    // seal is a child of the window and shrinks along with it.
    animator.AddState("Leaving")
        .Plays(ScaleTo(seal, 1, 0.35f).Eased(Ease::OutBack))
        .Plays(ScaleTo(window, 0, 0.35f).Eased(Ease::InBack).Delay(0.65f))
        .At(1,
            [&flight] {
                flight.SetActive(true);
                AudioManager::Instance().Play("effect_page");
            })
        .At(2,
            [&flight, &sparks] {
                flight.SetActive(false);
                sparks.Play();
                AudioManager::Instance().Play("effect_toast");
            })
        .Plays(FadeTo(root.Child("scrim"), 0, 0.6f).Delay(2.1f));
    return animator;
}

void BuildChapterTargetMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Chapters/Next"), .height = 1130});
    AddHeading(popup.body);

    auto& view = root.Add<ChapterTargetView>();
    AddTarget(popup.body, view);
    view.button = Kit::Button(popup.footer, "button", Term("Chapters/Onward"), Kit::Confirm);
    // Needs the finished popup, since it puts the seal in the window and looks up the scrim on the
    // root by name.
    view.animator = AddLeaving(root, popup.window);

    auto& menu = Kit::AddMenu<ChapterTargetMenu>(root);
    menu.view = view;
    // Leaving ends with the window at scale 0 and the scrim faded out, and no state leads back to
    // Shown, so the page is built anew for the next chapter.
    menu.destroyOnClose = true;
}

void BuildPlayerGoalView(Object& root) {
    root.Place(Anchor::Center, {}, {520, 56});
    Object& fill = Kit::Bar(root, "fill", Kit::BarColor::Gold, {}).GetObject();

    auto& view = root.Add<PlayerGoalView>();
    view.slider = root.Add<Slider>();
    view.slider->fill = fill;
    // Added after the bar, so that the text lies over the fill.
    view.progressText = Kit::Label(root, "progressText", Kit::Loud(30));
}

}  // namespace

void RegisterChapterPages() {
    Templates::Register<ChapterIntro>(BuildChapterIntro);
    Templates::Register<ChapterTargetMenu>(BuildChapterTargetMenu);
    Templates::Register<PlayerGoalView>(BuildPlayerGoalView);
}

}  // namespace Tarnvale::Hollowmere::UI
