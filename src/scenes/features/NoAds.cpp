/*
 * Builds the menus that sell and confirm the removal of ads, the side button that leads there and
 * the sign that stands on the map. There are two forms, a limited one and a permanent one, and
 * most views hold a widget or picture for either, with the choice left to the view's own code. The
 * menus are registered as templates, while AddNoAdsButton and AddNoAdsSign build straight into the
 * object they are given. Product ids come from the configuration, so none is written here.
 */
#include "game/features/noads/views/NoAdsConfirmationMenu.h"
#include "game/features/noads/views/NoAdsMenu.h"
#include "game/features/noads/views/NoAdsPurchasedMenu.h"
#include "game/features/noads/views/NoAdsSideView.h"
#include "game/features/noads/views/NoAdsWorldView.h"
#include "game/root/Configurations.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/SideButtons.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Two cards and the gap of 30 take 830 of the popup's width of 960.
constexpr Vec2 OptionSize{400, 620};
constexpr Vec2 SignSize{300, 300};

// Right of the Apiary's card, on the bank above the river.
constexpr Rect MapSign{640, 3360, 170, 190};

// Refers to objects that belong to the scene and owns none of them, so it should not be kept
// longer than the card it describes.
struct Option {
    Object& card;
    Tarnvale::Button& button;
    Text& price;
};

Option AddOption(Object& row, std::string name, Term title, std::string_view picture) {
    Object& card =
        Kit::Surface(row, std::move(name), Kit::Surfaces::Inset, Kit::Sized(OptionSize.x, OptionSize.y)).GetObject();
    // The bottom margin of 160 keeps the lines off the button, which reaches 24 + 120 = 144 up
    // from the card's edge. That leaves 620 - 24 - 160 = 436 for the lines. Title, picture and gap
    // use 68 + 255 + 6 = 329, and the permanent card's ticket line brings it to 395.
    Object& column = Kit::Column(card, "lines", Kit::Inside({20, 24, 20, 160}), 6);
    column.Get<ColumnLayout>().alignment.y = 0;
    Kit::Label(column, "title", Kit::Loud(52, Kit::Gold), Kit::Tall(68), std::move(title));
    Kit::Picture(column, "picture", picture, Kit::Sized(SignSize.x * 0.85f, SignSize.y * 0.85f));
    auto& button = Kit::Button(card, "button", {}, Kit::Confirm, Kit::At(Anchor::Bottom, {0, -24}, {340, 120}));
    // The button is made without a caption of its own, and its label is handed out as the price,
    // so the price is what stands on the button.
    return {card, button, Kit::LabelOf(button)};
}

void BuildNoAdsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("NoAds/Title"), .height = 1020, .width = 960, .hasFooter = false});
    Kit::Paragraph(popup.body, "description", Term("NoAds/Description"));
    Object& row = Kit::Row(popup.body, "options", Kit::Tall(OptionSize.y), 30);

    auto& view = root.Add<NoAdsView>();
    const Option limited = AddOption(row, "limited", Term("NoAds/Week"), "NoAds/sign_week");
    view.limitedNoAdsButton = limited.button;
    view.limitedPriceText = limited.price;
    const Option permanent = AddOption(row, "permanent", Term("NoAds/Forever"), "NoAds/sign_forever");
    view.permanentNoAdsButton = permanent.button;
    view.permanentPriceText = permanent.price;

    // Finds the column that AddOption made by its name, so renaming "lines" there has to be
    // followed here. The line is added after the picture and therefore stands below it.
    Object& converted = Kit::Phrase(permanent.card.Child("lines"), "tickets", Kit::Tall(60), 8);
    // The layout element asks for the picture's own width of 52, so that the phrase sets the arrow
    // right beside it.
    Kit::Picture(converted, "ticket", "Icons/ticket", Kit::Sized(52, 52))
        .GetObject()
        .Add<LayoutElement>()
        .preferredWidth = 52;
    Kit::Label(converted, "arrow", Kit::Plain(34), {}, Term("NoAds/Becomes"));
    view.gemsConvertedCount = Kit::Amount(converted, "gemsConvertedCount", "Icons/gem", Kit::Loud(38, Kit::Pink));
    view.closeButton = Kit::CloseButton(popup.window);

    auto& menu = Kit::AddMenu<NoAdsMenu>(root);
    menu.view = view;
    const auto& settings = Configurations::GameParameters().noAdsSettings;
    // These ids have to be those of the store's items, as the menu has nothing else to tell the
    // two offers apart for the store.
    menu.noAdsLimitedStoreItemId = settings.limitedProductId;
    menu.noAdsPermanentStoreItemId = settings.permanentProductId;
}

void BuildNoAdsConfirmationMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("NoAds/Confirm Title"), .height = 900});
    auto& view = root.Add<NoAdsConfirmationView>();
    Kit::Picture(popup.body, "picture", "NoAds/sign_forever", Kit::Sized(SignSize.x, SignSize.y));
    Kit::Paragraph(popup.body, "description", Term("NoAds/Confirm Description"));
    Object& exchange = Kit::Phrase(popup.body, "exchange", Kit::Tall(80), 18);
    view.currentTicketText = Kit::Amount(exchange, "currentTicketText", "Icons/ticket", Kit::Loud(48));
    Kit::Picture(exchange, "arrow", "Icons/arrow_right", Kit::Sized(60, 60))
        .GetObject()
        .Add<LayoutElement>()
        .preferredWidth = 60;
    view.totalGemsText = Kit::Amount(exchange, "totalGemsText", "Icons/gem", Kit::Loud(48, Kit::Pink));
    view.purchaseButton = Kit::Button(popup.footer, "purchaseButton", {}, Kit::Confirm);
    // As in AddOption, the button's own label serves as the price.
    view.priceText = Kit::LabelOf(*view.purchaseButton);
    view.closeButton = Kit::CloseButton(popup.window);
    Kit::AddMenu<NoAdsConfirmationMenu>(root).view = view;
}

void BuildNoAdsPurchasedMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("NoAds/Owned Title"), .height = 860});
    auto& view = root.Add<NoAdsPurchasedView>();
    Object& pictures = Kit::Group(popup.body, "pictures", Kit::Tall(SignSize.y));
    // The two signs have the same size and place, so only one may be seen at a time. The view gets
    // them in separate lists, one for the limited form and one for the permanent.
    view.limitedObjects.emplace_back(
        Kit::Picture(pictures, "week", "NoAds/sign_week", Kit::Sized(SignSize.x, SignSize.y)).GetObject());
    view.permanentObjects.emplace_back(
        Kit::Picture(pictures, "forever", "NoAds/sign_forever", Kit::Sized(SignSize.x, SignSize.y)).GetObject());
    Kit::Paragraph(popup.body, "description", Term("NoAds/Owned Description"));

    // The same pairing again: the clock with its time joins the limited list and the words "For
    // Good" the permanent one, both in a single line of 80. Showing one list and hiding the other
    // switches sign and line together.
    Object& lines = Kit::Group(popup.body, "lasts", Kit::Tall(80));
    Object& timer = Kit::Phrase(lines, "timer", {}, 12);
    Kit::Picture(timer, "clock", "Icons/clock", Kit::Sized(60, 60)).GetObject().Add<LayoutElement>().preferredWidth =
        60;
    view.timerText = Kit::Label(timer, "timerText", Kit::Loud(48));
    view.limitedObjects.emplace_back(timer);
    view.permanentObjects.emplace_back(
        Kit::Label(lines, "forever", Kit::Loud(48, Kit::Gold), {}, Term("NoAds/For Good")).GetObject());

    view.closeButton = Kit::Button(popup.footer, "closeButton", Term("OK"), Kit::Quiet);
    Kit::AddMenu<NoAdsPurchasedMenu>(root).view = view;
}

}  // namespace

void AddNoAdsButton(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "noAdsButton", "NoAds/button_off");
    // On the column, which stays shown while the button is hidden.
    auto& view = column.Add<NoAdsSideView>();
    view.content = parts.content;
    view.notif = parts.notif;
    view.button = parts.button;
    view.timer = parts.timer;
    view.timerText = parts.timerText;
    view.noAdsUnlock = SharedAssets::Flag("noAdsUnlock");
    view.noAdsTutorial = FirstUseTutorial::NoAds;

    Object& face = Kit::Face(parts.button);
    // The picture that AddSideButton put on the face. The owned one copies its size, so both fill
    // the same spot.
    Object& offered = face.Child("icon");
    Object& owned =
        Kit::Picture(face, "owned", "NoAds/button_on", Kit::At(Anchor::Center, {0, -2}, offered.size)).GetObject();
    // Hidden from the start, so the two pictures do not lie over each other before the view has
    // chosen between its two lists.
    owned.SetActive(false);
    view.notHaveNoAds.emplace_back(offered);
    view.haveNoAds.emplace_back(owned);
}

void AddNoAdsSign(Object& foreground) {
    Object& place = Kit::Group(foreground, "noAdsSign", Kit::At(MapSign.x, MapSign.y, MapSign.width, MapSign.height));
    // The view sits on the outer object and shows its picture in a child, so hiding the content
    // does not switch off the view.
    auto& view = place.Add<NoAdsWorldView>();
    view.content = Kit::Group(place, "content");
    view.image = Kit::Picture(*view.content, "image", "NoAds/sign_week");
    view.limitedSprite = Sprite::Load("NoAds/sign_week");
    view.permanentSprite = Sprite::Load("NoAds/sign_forever");
    // Hung beside the content and not in it, so the dust can still be seen while the sign itself
    // is hidden or being changed.
    view.smoke = Kit::Effect(place, "smoke", Kit::Dust(MapSign.width), Kit::At(Anchor::Bottom, {0, -20}, {}));
    // At 220 the plate is wider than the sign's 170 and stands out by 25 on either side, with its
    // lower edge 30 below the sign's.
    Image& plate = Kit::Surface(*view.content, "timer", "Kit/purse", Kit::At(Anchor::Bottom, {0, 30}, {220, 48}));
    // The 48 is the plate's height from the line above, which makes the scale 0.375; change the
    // two together.
    plate.detailScale = 48.0f / 128;
    view.timer = plate.GetObject();
    view.timerText =
        Kit::Label(plate.GetObject(), "timerText", Kit::Plain(28, Kit::PaleGold), Kit::Inside({14, 0, 14, 0}));
}

// Has to run before any of these menus is asked for, since the templates are known only from here
// on.
void RegisterNoAdsMenus() {
    Templates::Register<NoAdsMenu>(BuildNoAdsMenu);
    Templates::Register<NoAdsConfirmationMenu>(BuildNoAdsConfirmationMenu);
    Templates::Register<NoAdsPurchasedMenu>(BuildNoAdsPurchasedMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
