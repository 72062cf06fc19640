/*
 * Builds the popups around adverts, the store, consent, privacy, cross promotion and rating, and
 * registers them as templates. The builders create the widgets and give the buttons and changing
 * texts to a component on the root; no press is handled here, so that is the component's part. The
 * plain notices share one layout and differ in their terms, their portrait and their buttons.
 * Those with a component type of their own are registered by type, the others by name.
 */
#include "game/services/ads/mock/AdsDummyMenu.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/rating/RateUsCustomMenu.h"
#include "platform/adverts/AdvertCard.h"
#include "platform/crosspromo/ConsentDialog.h"
#include "platform/crosspromo/CrossPromotionPlugin.h"
#include "platform/review/AppStore.h"
#include "platform/store/SheetStore.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace Platform;

// Made of its own scrim and frame instead of Kit::Popup, so there is no footer and the leave
// button stands in the column with the rest. The column takes its children in the order they are
// made: portrait, message, countdown, bar, button.
void BuildAdvertCard(Object& root) {
    Kit::Scrim(root, "scrim", Kit::Ink);
    Object& window = Kit::Surface(root, "window", Kit::Surfaces::Frame, Kit::Inside({50, 260, 50, 220})).GetObject();
    Kit::Ribbon(window, Term("Advert/Title"));

    Object& body = Kit::Column(window, "body", Kit::Inside({80, 130, 80, 80}), 32);
    Kit::Portrait(body, "Characters/trader/sly", 1.25f);
    Kit::Paragraph(body, "message", Term("Advert/Message"));

    auto& card = root.Add<AdvertCard>();
    card.countdownText = Kit::Label(body, "countdownText", Kit::Loud(150, Kit::Gold), Kit::Tall(170));
    card.progressBar = Kit::Bar(body, "progressBar", Kit::BarColor::Green, Kit::Tall(60));
    card.closeButton = Kit::Button(body, "closeButton", Term("Advert/Leave"), Kit::Quiet, Kit::Sized(680, 124));
}

// The product over its price, and the plain word that nothing is charged.
void BuildStoreSheet(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("StoreSheet/Title"), .height = 1180});
    auto& sheet = root.Add<StoreSheet>();
    sheet.picture = Kit::Showcase(popup.body, "picture", "Icons/gems", 300);
    // Title and price get no term, unlike the message below, since they depend on the product; the
    // sheet holds both labels so that they can be filled in.
    sheet.titleText = Kit::Label(popup.body, "titleText", Kit::Loud(72, Kit::Pink), Kit::Tall(90));
    sheet.priceText = Kit::Label(popup.body, "priceText", Kit::Loud(60, Kit::Gold), Kit::Tall(80));
    Kit::Paragraph(popup.body, "message", Term("StoreSheet/Message"));
    // The refusing button goes into the footer before the accepting one, as in the consent dialog
    // and the rating menu. Keep the order the same in all three.
    sheet.closeButton = Kit::Button(popup.footer, "closeButton", Term("StoreSheet/Cancel"), Kit::Quiet);
    sheet.acceptButton = Kit::Button(popup.footer, "acceptButton", Term("StoreSheet/Buy"), Kit::Confirm);
}

void BuildConsentDialog(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Consent/Title"), .height = 1440, .width = 940});
    Kit::Portrait(popup.body, "Characters/quill/neutral");
    Kit::Paragraph(popup.body, "message", Term("Consent/Message"));

    auto& dialog = root.Add<ConsentDialog>();
    // Sits in the body and not in the footer, which keeps the footer for the two answers alone.
    dialog.privacyButton = Kit::IconButton(popup.body, "privacyButton", "Icons/scroll", Term("Consent/Privacy"),
                                           Kit::Golden, Kit::Sized(560, 108));
    dialog.closeButton = Kit::Button(popup.footer, "closeButton", Term("Consent/Decline"), Kit::Quiet);
    dialog.acceptButton = Kit::Button(popup.footer, "acceptButton", Term("Consent/Accept"), Kit::Confirm);
}

void BuildPrivacyPage(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Privacy/Title"), .height = 1680, .width = 1020});
    // Replaces the paragraph's own style for every topic. Aligned to the top and the left, a text
    // starts right beneath its heading however short it is.
    TextStyle underHeading = Kit::Prose(36, Kit::Ink, TextAlign::Left);
    underHeading.verticalAlign = TextVerticalAlign::Top;
    // Each topic needs two terms: "Save" leads to Privacy/Save/Title and Privacy/Save/Text. The
    // topic is declared as a std::string because "Privacy/" + topic would not compile with two
    // bare character pointers. The popup's height is fixed, so a further topic has to fit into it.
    for (const std::string topic : {"Save", "Analytics", "Account", "Feedback", "Others"}) {
        Kit::Label(popup.body, "heading", Kit::Plain(40, Kit::Crimson, TextAlign::Left), Kit::Tall(48),
                   Term("Privacy/" + topic + "/Title"));
        Kit::Paragraph(popup.body, "text", Term("Privacy/" + topic + "/Text")).SetStyle(underHeading);
    }
    root.Add<ServiceDialog>().closeButton = Kit::Button(popup.footer, "closeButton", Term("Close"), Kit::Quiet);
}

// A character over a few words, with the terms `topic`/Title and `topic`/Message.
Kit::PopupParts Notice(Object& root, const std::string& topic, std::string_view bust) {
    auto popup = Kit::Popup(root, {.title = Term(topic + "/Title"), .height = 960});
    Kit::Portrait(popup.body, bust);
    Kit::Paragraph(popup.body, "message", Term(topic + "/Message"));
    return popup;
}

// Answers a builder that runs later, once this call and its arguments are gone. That is why topic
// and bust are taken as strings and copied into the lambda; a string_view kept there could point
// at text that no longer exists.
Templates::Builder NoticeDialog(std::string topic, std::string bust) {
    return [topic, bust](Object& root) {
        auto popup = Notice(root, topic, bust);
        root.Add<ServiceDialog>().closeButton = Kit::Button(popup.footer, "closeButton", Term("Close"), Kit::Quiet);
    };
}

void BuildRateUsCustomMenu(Object& root) {
    auto popup = Notice(root, "RateUs", "Characters/king/happy");

    auto& menu = Kit::AddMenu<UI::RateUsCustomMenu>(root);
    menu.closeButton = Kit::Button(popup.footer, "closeButton", Term("RateUs/Decline"), Kit::Quiet);
    menu.rateButton = Kit::IconButton(popup.footer, "rateButton", "Icons/star", Term("RateUs/Rate"), Kit::Confirm);
}

// Uses Advert/Title and Advert/Message like the advert card does, so a change to either term shows
// in both.
void BuildAdsDummyMenu(Object& root) {
    auto popup = Notice(root, "Advert", "Characters/trader/sly");
    Kit::AddMenu<UI::AdsDummyMenu>(root).skipButton =
        Kit::Button(popup.footer, "skipButton", Term("Close"), Kit::Quiet);
}

}  // namespace

// What the stand-ins of the outside services show, and the services' own popups.
void RegisterServiceDialogs() {
    Templates::Register<AdvertCard>(BuildAdvertCard);
    Templates::Register<ConsentDialog>(BuildConsentDialog);
    Templates::Register<StoreSheet>(BuildStoreSheet);
    // These four go by name because they all carry the same ServiceDialog component, so its type
    // could not tell them apart.
    Templates::Register(PrivacyPage, BuildPrivacyPage);
    Templates::Register(CrossPromotionPlugin::MoreGamesTemplate,
                        NoticeDialog("MoreGames", "Characters/trader/neutral"));
    Templates::Register(CrossPromotionPlugin::InterstitialTemplate,
                        NoticeDialog("Interstitial", "Characters/quill/pleased"));
    Templates::Register(AppStore::NotListedTemplate, NoticeDialog("StoreNotice", "Characters/quill/dry"));
    Templates::Register<UI::RateUsCustomMenu>(BuildRateUsCustomMenu);
    Templates::Register<UI::AdsDummyMenu>(BuildAdsDummyMenu);
}

}  // namespace Tarnvale::Hollowmere
