/*
 * Builds the weekly gems' purchase menu, the menu that hands out a day's gems, and the side
 * button. The purchase menu shows the daily amount, the days that remain and a price button, and
 * the claim menu shows the amount with the days left. Each builder fills in a view before giving
 * it to its menu component, and the numbers are left for the views to write. RegisterWeeklyGems
 * files the two menu builders under their classes.
 */
#include "game/features/weeklygems/WeeklyGemsMenu.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/SideButtons.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildWeeklyGemsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("WeeklyGems/Title"), .height = 1200});
    auto& view = root.Add<WeeklyGemsView>();
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(320));
    Kit::Glory(stage, Kit::Sized(380, 380));
    Kit::Picture(stage, "pass", "WeeklyGems/pass", Kit::Sized(420, 300));
    Kit::Paragraph(popup.body, "descText", Term("WeeklyGems/Description"));
    Object& daily = Kit::Phrase(popup.body, "daily", Kit::Tall(90));
    // The number and its caption are separate labels of equal width, so the amount can change
    // without the translated words being touched.
    view.dailyGemsText =
        Kit::Amount(daily, "dailyGemsText", "Icons/gem", Kit::Loud(56, Kit::Pink), Kit::Sized(220, 90));
    Kit::Label(daily, "perDay", Kit::Plain(38), Kit::Sized(220, 90), Term("WeeklyGems/PerDay"));
    // The view holds the whole line, the box around the number and the number itself, so it can
    // show or hide the line, or treat the number apart from its caption.
    view.daysRemaining = Kit::Phrase(popup.body, "daysRemaining", Kit::Tall(70));
    view.daysCount = Kit::Group(*view.daysRemaining, "daysCount", Kit::Sized(90, 70));
    view.daysLeftText = Kit::Label(*view.daysCount, "daysLeftText", Kit::Loud(48, Kit::Gold));
    Kit::Label(*view.daysRemaining, "caption", Kit::Plain(36), Kit::Sized(300, 70), Term("WeeklyGems/DaysLeft"));
    // The button and its price label come back together: the view listens to one and writes the
    // store's price on the other.
    auto price = Kit::PriceButton(popup.footer, "buyButton", "priceText", Term("WeeklyGems/Buy"), "WeeklyGems/icon",
                                  Kit::Sized(420, 136));
    view.buyButton = price.button;
    view.priceText = price.price;
    view.closeButton = Kit::CloseButton(popup.window);
    auto& menu = Kit::AddMenu<WeeklyGemsMenu>(root);
    menu.view = view;
    // The id under which the pass is sold; it must match the store's entry.
    menu.weeklyGemsStoreId = "weekly_gems";
}

// The day's gems drop in from above (see WeeklyGemsClaimMenu).
void BuildWeeklyGemsClaimMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("WeeklyGems/ClaimTitle"), .height = 900, .width = 860});
    auto& view = root.Add<WeeklyGemsClaimView>();
    // The window itself is the part that drops in, so everything in the popup travels with it.
    view.content = popup.window;
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(280));
    Kit::Glory(stage, Kit::Sized(360, 360));
    Kit::Picture(stage, "gems", "TreasureShip/gems", Kit::Sized(260, 220));
    view.gemsText = Kit::Amount(popup.body, "gemsText", "Icons/gem", Kit::Loud(72, Kit::Pink), Kit::Tall(110));
    // Unlike the purchase menu, this line isn't handed to the view as an object; the view gets
    // just its number.
    Object& left = Kit::Phrase(popup.body, "left", Kit::Tall(70));
    view.daysText = Kit::Label(left, "daysText", Kit::Loud(44, Kit::Gold), Kit::Sized(80, 70));
    Kit::Label(left, "caption", Kit::Plain(36), Kit::Sized(300, 70), Term("WeeklyGems/DaysLeft"));
    view.claimButton = Kit::Button(popup.footer, "claimButton", Term("WeeklyGems/Claim"), Kit::Confirm);
    Kit::AddMenu<WeeklyGemsClaimMenu>(root).view = view;
}

}  // namespace

void AddWeeklyGemsButton(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "weeklyGems", "WeeklyGems/icon");
    // Sits on the column rather than on the content, so that hiding the content doesn't stop the
    // view.
    auto& view = column.Add<WeeklyGemsSideUI>();
    view.content = parts.content;
    view.notif = parts.notif;
    view.button = parts.button;
    view.timer = parts.timer;
    view.timerText = parts.timerText;
    view.weeklyGemsTutorial = FirstUseTutorial::WeeklyGems;
}

// Must run before either menu is requested, as the class is the key by which its builder is found.
void RegisterWeeklyGems() {
    Templates::Register<WeeklyGemsMenu>(BuildWeeklyGemsMenu);
    Templates::Register<WeeklyGemsClaimMenu>(BuildWeeklyGemsClaimMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
