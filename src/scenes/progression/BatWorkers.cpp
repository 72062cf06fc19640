/*
 * Builds the shop row that hires bat workers and the two popups around a hire, one to confirm it
 * and one to announce it. The row is built straight into the object its caller hands over, while
 * the popups are registered as templates under their menu types. The code here lays out labels,
 * pictures and buttons and notes them in the game's components; durations, prices and amounts are
 * not written here.
 */
#include "scenes/progression/BatWorkers.h"

#include "game/progression/offline/upgrade/BatConfirmationMenu.h"
#include "game/progression/offline/upgrade/BatWorkerFeedbackMenu.h"
#include "game/progression/offline/upgrade/OfflineCoinsUpgrader.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Shared by the row's middle picture and the confirmation popup, so that the two stay alike.
constexpr char NightShift[] = "Illustrations/night_shift";

void AddDurations(OfflineCoinsUpgrader& section, Object& column) {
    Object& row = Kit::Row(column, "durations", Kit::Tall(76), 8);
    section.currentDurationText = Kit::Label(row, "currentDurationText", Kit::Loud(60), Kit::Sized(140, 76));

    // The arrow and the next duration have a row of their own, so one switch on upgradeInfo hides
    // both and leaves the current duration standing. Its width of 204 is the arrow's 56, the gap
    // of 8 and the label's 140.
    Object& next = Kit::Row(row, "upgradeInfo", Kit::Sized(204, 76), 8);
    Kit::Picture(next, "arrow", "Icons/arrow_right", Kit::Sized(56, 56));
    section.nextDurationText = Kit::Label(next, "nextDurationText", Kit::Loud(60, Kit::Leaf), Kit::Sized(140, 76));
    section.upgradeInfo = next;
}

}  // namespace

// A row for the shop's list.
OfflineCoinsUpgrader& BuildOfflineCoinsUpgrader(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, 400});
    root.Add<Image>(Kit::Surfaces::Row);

    auto& section = root.Add<OfflineCoinsUpgrader>();
    section.backgroundImage = Kit::Picture(root, "backgroundImage", "", Kit::At(Anchor::Left, {24, -4}, {400, 324}));
    // Only the position in this list tells the pictures apart, so keep them in order from the lone
    // bat to the crew.
    section.upgradeImages = {Sprite::Load("Illustrations/night_shift_alone"), Sprite::Load(NightShift),
                             Sprite::Load("Illustrations/night_shift_crew")};
    section.shinyEffect = section.backgroundImage->GetObject().Add<Shine>();
    section.sfx = "effect_level_up";

    // Starts at 440 because the picture beside it spans 24 to 424.
    Object& column = Kit::Column(root, "offer", Kit::Inside({440, 20, 28, 28}), 6);
    Kit::Label(column, "title", Kit::Loud(46, Kit::Violet), Kit::Tall(60), Term("BatWorkers/Title"));
    Kit::Label(column, "description", Kit::Prose(28), Kit::Tall(72), Term("BatWorkers/Description"));
    AddDurations(section, column);

    const Kit::Box buttonBox = Kit::Sized(300, 124);
    auto buy = Kit::PriceButton(column, "upgradeButton", "priceText", Term("BatWorkers/Hire"), "Icons/gem", buttonBox);
    section.upgradeButton = buy.button;
    section.priceText = buy.price;
    // The column is 400 - 20 - 28 = 352 high. Title, description, durations and button take 332,
    // and three gaps of 6 make that 350, so this label has room only while the button is hidden.
    section.maximum =
        Kit::Label(column, "maximum", Kit::Loud(44, Kit::Gold), Kit::Tall(100), Term("BatWorkers/Maximum")).GetObject();
    return section;
}

namespace {

void BuildBatConfirmationMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("BatWorkers/Title"), .height = 1040});
    Kit::Picture(popup.body, "itemIcon", NightShift, Kit::Sized(400, 324));

    auto& view = root.Add<BatConfirmationView>();
    view.itemNameText = Kit::Label(popup.body, "itemNameText", Kit::Loud(60, Kit::Violet), Kit::Tall(76));
    view.confirmationText = Kit::Paragraph(popup.body, "confirmationText");
    view.priceText = Kit::Amount(popup.body, "priceText", "Icons/gem", Kit::Loud(60, Kit::Pink), Kit::Tall(92));
    view.noButton = Kit::Button(popup.footer, "noButton", Term("No"), Kit::Quiet);
    view.yesButton = Kit::Button(popup.footer, "yesButton", Term("Yes"), Kit::Confirm);

    Kit::AddMenu<BatConfirmationMenu>(root).view = view;
}

void BuildBatWorkerFeedbackMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("BatWorkers/Hired"), .height = 860});
    Kit::Bob(Kit::Picture(popup.body, "bats", "Illustrations/night_shift_crew", Kit::Sized(420, 340)).GetObject(), 6);

    auto& menu = Kit::AddMenu<BatWorkerFeedbackMenu>(root);
    menu.amountText = Kit::Label(popup.body, "amountText", Kit::Loud(84, Kit::Violet), Kit::Tall(110));
    menu.closeButton = Kit::Button(popup.footer, "closeButton", Term("Splendid"), Kit::Confirm);
}

}  // namespace

// Has to run before either popup is opened, since they are made from the templates registered
// here.
void RegisterBatWorkers() {
    Templates::Register<BatConfirmationMenu>(BuildBatConfirmationMenu);
    Templates::Register<BatWorkerFeedbackMenu>(BuildBatWorkerFeedbackMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
