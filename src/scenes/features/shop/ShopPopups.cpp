/*
 * Builds the shop's three popups: the question before a purchase, the offer of gems and the thanks
 * afterwards. Each builder adds a view to the root, stores the parts in it as they are made, and
 * adds the menu last, so the menu receives a view that is already wired. The first two split their
 * parts between the body and the footer of a Kit popup, while the thanks is a bare plate without
 * buttons.
 */
#include "game/features/shop/IAPConfirmationMenu.h"
#include "game/features/shop/IAPOfferGemsMenu.h"
#include "game/features/shop/ShopFeedbackMenu.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildIAPConfirmationMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Shop/Confirm Title"), .height = 1100});
    auto& view = root.Add<IAPConfirmationView>();
    view.itemIcon = Kit::Showcase(popup.body, "itemIcon", "", 260);
    Object& name = Kit::Phrase(popup.body, "name", Kit::Tall(90), 12);
    Image& coin = Kit::Picture(name, "coinIcon", "Icons/coin", Kit::Sized(80, 80));
    coin.GetObject().Add<LayoutElement>().preferredWidth = 80;
    // Wired apart from the name, so the view can show the name with or without a coin before it.
    view.coinIcon = coin.GetObject();
    view.itemNameText = Kit::Label(name, "itemNameText", Kit::Loud(64, Kit::Gold));
    view.confirmationText = Kit::Paragraph(popup.body, "confirmationText");
    view.priceText = Kit::Amount(popup.body, "priceText", "Icons/gem", Kit::Loud(60, Kit::Pink), Kit::Tall(92));
    view.noButton = Kit::Button(popup.footer, "noButton", Term("No"), Kit::Quiet);
    view.yesButton = Kit::Button(popup.footer, "yesButton", Term("Yes"), Kit::Confirm);
    Kit::AddMenu<IAPConfirmationMenu>(root).view = view;
}

void BuildIAPOfferGemsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Shop/Gems Title"), .height = 1060});
    auto& view = root.Add<IAPOfferGemsView>();
    view.icon = Kit::Showcase(popup.body, "icon", "", 280);
    view.rewardText = Kit::Amount(popup.body, "rewardText", "Icons/gem", Kit::Loud(80, Kit::Pink), Kit::Tall(100));
    view.confirmationText = Kit::Paragraph(popup.body, "confirmationText");
    view.closeButton = Kit::Button(popup.footer, "closeButton", Term("No"), Kit::Quiet);
    // A blank button, because its text is a price that the view fills in and not a fixed term as
    // on the button beside it.
    auto& buy = Kit::BlankButton(popup.footer, "buyButton", Kit::Golden);
    view.buyButton = buy;
    // These are the insets that Kit::Button gives its own label, so the price lines up with the
    // "No" next to it.
    view.priceText = Kit::Label(Kit::Face(buy), "priceText", Kit::Loud(48), Kit::Inside({18, 6, 18, 20}));
    Kit::AddMenu<IAPOfferGemsMenu>(root).view = view;
}

void BuildShopFeedbackMenu(Object& root) {
    auto& view = root.Add<ShopFeedbackView>();
    view.canvasGroup = root;
    Object& feedback = Kit::Surface(root, "feedback", Kit::Surfaces::Plate, Kit::Sized(760, 140)).GetObject();
    // The words are fixed, so the label is not handed to the view.
    Kit::Label(feedback, "label", Kit::Loud(48), Kit::Inside({24, 0, 24, 10}), Term("Shop/Thanks"));
    view.feedback = feedback;
    Kit::AddMenu<ShopFeedbackMenu>(root).view = view;
}

}  // namespace

void RegisterShopPopups() {
    Templates::Register<IAPConfirmationMenu>(BuildIAPConfirmationMenu);
    Templates::Register<IAPOfferGemsMenu>(BuildIAPOfferGemsMenu);
    Templates::Register<ShopFeedbackMenu>(BuildShopFeedbackMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
