/*
 * Builds two screens and registers their builders with Templates: a popup for the coins gathered
 * while the player was away, and a short overlay for a time warp. Each builder lays its widgets
 * out under the given root and records the ones that change or take taps in a view component on
 * that root. The menu component is added last and receives the view once its fields are filled.
 */
#include "game/progression/offline/OfflineCoinsMenu.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/ui/audio/SFXPlayer.h"
#include "scenes/features/tickets/TicketTag.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void AddSack(Object& body) {
    Object& stage = Kit::Group(body, "stage", Kit::Tall(340));
    Kit::Glory(stage, Kit::Sized(420, 420));
    Kit::Bob(Kit::Picture(stage, "sack", "Illustrations/coin_sack", Kit::Sized(420, 340)).GetObject(), 6);
    Kit::Effect(stage, "sparks", Kit::Twinkle({520, 260}));
}

// A time bar with a text at either end, then a line of small print about the limit. Both texts on
// the bar share one box and are kept apart by alignment alone, so together they must fit in 700 -
// 28 - 28 = 644 units.
void AddTimeAway(OfflineCoinsView& view, Object& body) {
    view.progressBar = Kit::Bar(body, "progressBar", Kit::BarColor::Blue, Kit::Sized(700, 60));
    // The labels go on the bar's parent, not on the bar's own object, so they are siblings of the
    // part that shows progress.
    Object& track = *view.progressBar->GetObject().Parent();
    const Kit::Box inside = Kit::Inside({28, 0, 28, 0});
    view.elapsedTimeText = Kit::Label(track, "elapsedTimeText", Kit::Plain(32, Colors::White, TextAlign::Left), inside);
    view.maximumBarText = Kit::Label(track, "maximumBarText", Kit::Plain(32, Colors::White, TextAlign::Right), inside);

    Object& note = Kit::Phrase(body, "note", Kit::Tall(48), 10);
    Kit::Picture(note, "bat", "Icons/bat", Kit::Sized(56, 56)).GetObject().Add<LayoutElement>().preferredWidth = 56;
    Kit::Label(note, "caption", Kit::Plain(30, Kit::FadedInk), {}, Term("OfflineCoins/Limit"));
    view.maximumText = Kit::Label(note, "maximumText", Kit::Plain(30));
}

// "Watch 2X" over the amount that it would bring.
void AddWatchButton(OfflineCoinsView& view, Object& footer) {
    view.watchButton = Kit::BlankButton(footer, "watchButton", Kit::Confirm);
    Object& lines = Kit::Column(Kit::Face(*view.watchButton), "lines", Kit::Inside({12, 8, 12, 20}), 0);
    // Amount answers the text only. The icon and the text share a parent, which is how the
    // multiplier below finds its way onto the same line.
    Object& caption = Kit::Amount(lines, "caption", "Icons/video", Kit::Loud(42), Kit::Tall(56)).GetObject();
    // The word is localized on its own, so the multiplier beside it can be rewritten without
    // touching the translation.
    caption.Add<LocalizedText>("Watch");
    view.multiplierText = Kit::Label(*caption.Parent(), "multiplierText", Kit::Loud(42));
    view.boostedCollectionText =
        Kit::Amount(lines, "boostedCollectionText", "Icons/coin", Kit::Loud(32, Kit::PaleGold), Kit::Tall(44));
    AddTicketTag(*view.watchButton);
}

void BuildOfflineCoinsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("OfflineCoins/Title"), .height = 1060});
    AddSack(popup.body);
    Kit::Label(popup.body, "message", Kit::Plain(40), Kit::Tall(52), Term("OfflineCoins/Message"));

    auto& view = root.Add<OfflineCoinsView>();
    view.baseCollectionText =
        Kit::Amount(popup.body, "baseCollectionText", "Icons/coin", Kit::Loud(88, Kit::Gold), Kit::Tall(100));
    AddTimeAway(view, popup.body);
    // The Collect button fills the view's `closeButton`; this builder adds no corner cross.
    view.closeButton = Kit::Button(popup.footer, "closeButton", Term("Collect"), Kit::Quiet);
    AddWatchButton(view, popup.footer);

    auto& menu = Kit::AddMenu<OfflineCoinsMenu>(root);
    menu.view = view;
    menu.offlineCoinActive = SharedAssets::Flag("offlineCoinActive");
    // The video bonus popup asks SharedAssets for the event under this same name, so a rename has
    // to reach both.
    menu.onAdsEvent = SharedAssets::Get<PlumeAssets::AdsEventGameEvent>("onAdsEvent");
}

// No window: it is gone in half a second.
void BuildTimewarpFeedbackMenu(Object& root) {
    root.Add<SFXPlayer>().onEnable = "effect_time_warp";
    Kit::FadeIn(root, 0.1f);

    auto& view = root.Add<TimewarpFeedbackView>();
    // The scrim itself becomes the button, so a tap on the dimmed background counts as closing. It
    // is made before the stage and so lies behind it.
    view.closeButton = Kit::Scrim(root, "closeButton", Kit::Dusk).GetObject().Add<Button>();

    Object& stage = Kit::Group(root, "stage", Kit::Sized(900, 900));
    Kit::PopIn(stage);
    Kit::Glory(stage, Kit::Sized(900, 900));
    Kit::Pulse(Kit::Picture(stage, "hourglass", "Illustrations/hourglass", Kit::Sized(525, 425)).GetObject());
    view.coinText =
        Kit::Label(stage, "coinText", Kit::Loud(96, Kit::Gold), Kit::At(0, 680, 900, 130), Term("Timewarp/Feedback"));

    auto& menu = Kit::AddMenu<TimewarpFeedbackMenu>(root);
    menu.view = view;
    menu.destroyOnClose = true;
}

}  // namespace

// The builders are handed over as functions and not called here, so registering creates no
// widgets.
void RegisterOfflinePopups() {
    Templates::Register<OfflineCoinsMenu>(BuildOfflineCoinsMenu);
    Templates::Register<TimewarpFeedbackMenu>(BuildTimewarpFeedbackMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
