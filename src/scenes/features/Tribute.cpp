/*
 * Builds the tribute flag's menu, the menu in which a neighbour's tribute is claimed, the flag's
 * side button and the flag on the map. Each builder creates the objects, fills in a view with
 * references to them and, for the two menus, passes that view to the menu component. The parts
 * that are shown at different times are all built up front, and the views choose between them.
 * RegisterTribute files the two menu builders under their classes, while the button and the pole
 * are added directly to the map's objects.
 */
#include "engine/animation/Skeleton.h"
#include "game/features/tribute/TributeMenus.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MapGeometry.h"
#include "scenes/main/SideButtons.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The size of the drawing before scaling; on the map, at 0.7, it takes 105 by 210.
constexpr Vec2 FlagSize{150, 300};

void BuildTributeFlagMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Tribute/Title"), .height = 1240});
    auto& view = root.Add<TributeFlagView>();
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(330));
    Kit::Glory(stage, Kit::Sized(380, 380));
    Kit::Picture(stage, "flag", "Tribute/flag_icon", Kit::Sized(260, 300));
    Kit::Paragraph(popup.body, "descText", Term("Tribute/Description"));

    Object& facts = Kit::Row(popup.body, "facts", Kit::Tall(100), 30);
    Object& every = Kit::Surface(facts, "every", Kit::Surfaces::Inset, Kit::Sized(340, 100)).GetObject();
    view.intervalText = Kit::Label(every, "intervalText", Kit::Loud(40, Kit::Gold), Kit::Inside({16, 0, 16, 0}));
    Object& worth = Kit::Surface(facts, "worth", Kit::Surfaces::Inset, Kit::Sized(340, 100)).GetObject();
    view.durationText = Kit::Label(worth, "durationText", Kit::Loud(40, Kit::Gold), Kit::Inside({16, 0, 16, 0}));

    // This strip of 150 holds either the text about buying or the next visit with its bar, which
    // lie over each other. Within the second set nothing overlaps: the caption ends at 50 and the
    // bar runs from 64 to 128.
    Object& progress = Kit::Group(popup.body, "progress", Kit::Tall(150));
    view.buyInfoText = Kit::Label(progress, "buyInfoText", Kit::Prose(34), {}, Term("Tribute/BuyInfo"));
    view.nextVisitText = Kit::Label(progress, "nextVisitText", Kit::Plain(34), Kit::At(Anchor::Top, {0, 0}, {700, 50}),
                                    Term("Tribute/NextVisit"));
    view.progressFill =
        Kit::Bar(progress, "progressFill", Kit::BarColor::Green, Kit::At(Anchor::Top, {0, 64}, {700, 64}));
    // Kit::Bar returns the filling part, so the whole bar is its parent. The timer texts are put
    // on the whole bar, where they don't depend on how far it is filled.
    view.progressBar = *view.progressFill->GetObject().Parent();
    view.timerText = Kit::Label(*view.progressBar, "timerText", Kit::Loud(38));
    view.timerIntervalText = Kit::Label(*view.progressBar, "timerIntervalText",
                                        Kit::Plain(30, Kit::PaleGold, TextAlign::Right), Kit::Inside({0, 0, 20, 0}));

    auto price = Kit::PriceButton(popup.footer, "button", "priceText", Term("Tribute/Buy"), "Tribute/flag_icon",
                                  Kit::Sized(420, 136));
    // The view gets the button twice, as an object that can be shown or hidden and as the button
    // to listen to.
    view.button = price.button.GetObject();
    view.buyButton = price.button;
    view.priceText = price.price;
    view.closeButton = Kit::CloseButton(popup.window);
    auto& menu = Kit::AddMenu<TributeFlagMenu>(root);
    menu.view = view;
    // This id names the item in the store, so it must match the store's own entry.
    menu.storeItemId = "tribute_flag";
}

// The neighbour's panel drops in from above (see TributeClaimMenu).
void BuildTributeClaimMenu(Object& root) {
    auto popup = Kit::Popup(root, {.height = 1000});
    auto& view = root.Add<TributeClaimView>();
    // The content is the popup's whole window, so a movement of it carries the title, portrait and
    // button along.
    view.content = popup.window;
    view.titleText = popup.title;
    Object& portrait = Kit::Portrait(popup.body, "Characters/trader/happy");
    // Found by name: the portrait needs a child called "bust", whose image the view can then
    // replace.
    view.characterPortrait = portrait.Child("bust").Get<Image>();
    view.availablePortrait = {Sprite::Load("Characters/trader/happy"), Sprite::Load("Characters/bat/happy"),
                              Sprite::Load("Characters/weasel/neutral")};
    view.descText = Kit::Paragraph(popup.body, "descText");
    view.availableDesc = {"Tribute/Desc/1", "Tribute/Desc/2", "Tribute/Desc/3"};
    // There are four kingdoms but three portraits and three descriptions, so an index drawn for
    // this list may be out of range for the other two.
    view.availableKingdomName = {"Tribute/Kingdom/1", "Tribute/Kingdom/2", "Tribute/Kingdom/3", "Tribute/Kingdom/4"};
    view.rewardText = Kit::Amount(popup.body, "rewardText", "Icons/coin", Kit::Loud(64, Kit::Gold), Kit::Tall(100));
    view.claimButton = Kit::Button(popup.footer, "claimButton", Term("Tribute/Claim"), Kit::Confirm);
    Kit::AddMenu<TributeClaimMenu>(root).view = view;
}

}  // namespace

void AddTributeFlagButton(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "tributeFlag", "Tribute/flag_icon");
    auto& view = column.Add<TributeFlagSideView>();
    view.content = parts.content;
    view.notif = parts.notif;
    view.button = parts.button;
    view.timer = parts.timer;
    view.timerText = parts.timerText;
    ParticleOptions shine = Kit::Twinkle({110, 110});
    // The sparkle is a child of the button, so it moves and disappears with it.
    view.shiny = Kit::Effect(parts.button.GetObject(), "shiny", shine).GetObject();
    view.unlockTributeFlag = SharedAssets::Flag("unlockTributeFlag");
}

// On its pole beside the castle, in front of its tower's foot, so that the flag flies clear of the side buttons.
void AddTributeFlagPole(Object& foreground) {
    constexpr float Scale = 0.7f;
    constexpr float PoleX = 30;     // in the drawing
    constexpr float Inwards = 100;  // from the place kept for the pole
    const Vec2 foot = MapGeometry::FlagpoleFoot - Vec2{Inwards, 0};
    // Places the drawing so that its pole, not its corner, stands on the foot. The pole is 30 *
    // 0.7 = 21 from the left edge, and the drawing is 300 * 0.7 = 210 tall, so the corner goes 21
    // to the left of the foot and 210 above it.
    Object& place = Kit::Group(
        foreground, "tributeFlag",
        Kit::At(foot.x - PoleX * Scale, foot.y - FlagSize.y * Scale, FlagSize.x * Scale, FlagSize.y * Scale));
    auto& view = place.Add<TributeFlagWorldView>();
    // The flag is a child of the view's object, so hiding it leaves the view active.
    view.content = Kit::Group(place, "content");
    view.content->Add<Skeleton>("Tribute/flag", "idle");
    view.sfx = "effect_flag";
}

void RegisterTribute() {
    Templates::Register<TributeFlagMenu>(BuildTributeFlagMenu);
    Templates::Register<TributeClaimMenu>(BuildTributeClaimMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
