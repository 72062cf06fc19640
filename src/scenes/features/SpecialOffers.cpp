/*
 * Builds the shop's carousel of special offers, the badge on the shop's tab and the menu that
 * lists an offer's contents. The carousel's view knows its cards and page markers by template
 * name, and the cards and the contents menu know their lines the same way. RegisterSpecialOffers
 * ties those names to the builders, so it must run before the first offer is shown. One table of
 * line names serves both places, which keeps an offer's contents looking the same in each.
 */
#include "game/features/shop/ShopMenu.h"
#include "game/features/specialoffers/views/SpecialOfferFeedbackMenu.h"
#include "game/features/specialoffers/views/SpecialOfferItemContent.h"
#include "game/features/specialoffers/views/SpecialOfferItemView.h"
#include "game/features/specialoffers/views/SpecialOfferNotificationView.h"
#include "game/features/specialoffers/views/SpecialOfferView.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The two names are used twice, to register the templates and to tell the carousel's view what to
// make, so both uses go through these constants.
constexpr char Card[] = "SpecialOfferCard";
constexpr char Marker[] = "SpecialOfferMarker";
constexpr float CarouselHeight = 700;
// Besides setting a line's own height, this reserves room for four lines, one of each kind: 4 * 58
// = 232.
constexpr float LineHeight = 58;

// These strings are template names. RegisterSpecialOffers registers a builder under each of the
// four, so a new kind of line needs an entry here and a registration there.
const SpecialOfferContentLines Lines = {.skipAdsTicketContent = "SpecialOfferLine/Tickets",
                                        .timewarpContent = "SpecialOfferLine/Timewarp",
                                        .permanentMultiplierContent = "SpecialOfferLine/Multiplier",
                                        .gemsContent = "SpecialOfferLine/Gems"};

// Content must derive from BaseSpecialOfferItemContent: the icon and text are set through that
// base, so one builder can serve the four kinds of line.
template <class Content>
void BuildLine(Object& root, std::string_view icon, Color color) {
    root.Place(Anchor::AlongMiddle, {}, {0, LineHeight});
    Object& row = Kit::Row(root, "line", {}, 12);
    row.Get<RowLayout>().alignment.x = 0;
    Image& picture = Kit::Picture(row, "itemIcon", icon, Kit::Sized(50, 50));
    // The icon asks the row's layout for the same 50 that it is drawn at, and the text beside it
    // is stretched.
    picture.GetObject().Add<LayoutElement>().preferredWidth = 50;
    BaseSpecialOfferItemContent& content = root.Add<Content>();
    content.itemIcon = picture;
    content.itemText =
        Kit::Label(Kit::Stretch(row.AddChild("text")), "itemText", Kit::Loud(36, color, TextAlign::Left));
}

// A price struck through: what the same goods cost without the offer.
Text& StruckPrice(Object& parent) {
    Object& box = Kit::Group(parent, "beforePriceBox", Kit::At(Anchor::Center, {}, {220, 56}));
    Text& price = Kit::Label(box, "beforePrice", Kit::Plain(38, Kit::FadedInk));
    // On the price itself, which it is meant to cross out.
    Image& strike =
        Kit::Surface(price.GetObject(), "strike", Kit::Surfaces::Rounded, Kit::At(Anchor::Center, {}, {170, 6}));
    strike.color = Kit::Crimson;
    strike.GetObject().rotation = -8;
    return price;
}

// The banner stands on the left and the details on the right. The banner ends at 16 + 330 = 346
// and the details begin at 350, so widening one means moving the other.
void BuildCard(Object& root) {
    auto& view = root.Add<SpecialOfferItemView>();
    view.lines = Lines;
    Object& card = Kit::Surface(root, "card", Kit::Surfaces::GoldRow, Kit::Inside({70, 10, 70, 10})).GetObject();

    view.banner = Kit::Picture(card, "banner", "", Kit::At(Anchor::TopLeft, {16, 90}, {330, 330}));
    view.title = Kit::Label(card, "title", Kit::Loud(50, Kit::Gold), Kit::At(Anchor::AlongTop, {0, 14}, {-40, 64}));
    // The tag is added after the banner and overlaps its upper left corner; its text is a child,
    // so it tilts with the tag.
    Object& tag =
        Kit::Surface(card, "discount", Kit::Surfaces::Plate, Kit::At(Anchor::TopLeft, {4, 74}, {170, 80})).GetObject();
    tag.rotation = -10;
    view.discountText = Kit::Label(tag, "discountText", Kit::Loud(44), Kit::Inside({12, 0, 12, 8}));

    Object& column = Kit::Column(card, "details", Kit::Inside({350, 90, 20, 24}), 8);
    column.Get<ColumnLayout>().alignment.y = 0;
    // Lines, prices, button and timer take 232 + 60 + 116 + 56, and three gaps of 8 bring that to
    // 488. A taller row has to find its room within CarouselHeight.
    Object& lines = Kit::Column(column, "itemContent", Kit::Tall(4 * LineHeight), 0);
    lines.Get<ColumnLayout>().alignment.y = 0;
    view.itemContent = lines;
    Object& prices = Kit::Group(column, "prices", Kit::Tall(60));
    view.beforePrice = StruckPrice(prices);
    view.buyButton = Kit::Button(column, "buyButton", {}, Kit::Confirm, Kit::Sized(380, 116));
    // The price to pay is the buy button's own label, so the button is made without a text.
    view.afterPrice = Kit::LabelOf(*view.buyButton);
    Object& timer = Kit::Phrase(column, "timer", Kit::Tall(56), 10);
    Kit::Picture(timer, "clock", "Icons/clock", Kit::Sized(48, 48)).GetObject().Add<LayoutElement>().preferredWidth =
        48;
    view.duration = Kit::Label(timer, "duration", Kit::Loud(38));
}

void BuildSpecialOfferFeedbackMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Offer/Contents"), .height = 760});
    auto& menu = Kit::AddMenu<SpecialOfferFeedbackMenu>(root);
    menu.lines = Lines;
    // As tall as the card's list, so four lines fit here too.
    Object& lines = Kit::Column(popup.body, "itemContent", Kit::Sized(540, 4 * LineHeight), 0);
    menu.itemContent = lines;
    menu.closeButton = Kit::Button(popup.footer, "closeButton", Term("OK"), Kit::Quiet);
}

}  // namespace

void AddSpecialOffers(ShopMenu& /*menu*/, Object& section) {
    // The section is as tall as the carousel, and takes no room while no offer is on.
    section.Place(Anchor::AlongTop, {}, {0, 0});
    // The height follows the content, which is why the carousel can be switched off below and
    // leave no gap in the shop.
    section.Add<ColumnLayout>().fitsHeight = true;
    auto& view = section.Add<SpecialOfferView>();
    const Kit::CarouselParts carousel = Kit::Carousel(section, "scrollSnap", Kit::Tall(CarouselHeight));
    view.scrollSnap = carousel.carousel;
    view.itemParent = carousel.pages;
    view.toggleParent = carousel.markers;
    view.rightArrow = carousel.next;
    view.leftArrow = carousel.previous;
    view.itemView = Card;
    view.itemToggle = Marker;
    view.autoSlideDuration = 5;
    // The view sits on the section, not on the carousel, so it stays active and can switch the
    // carousel on when there is an offer to show.
    carousel.carousel.GetObject().SetActive(false);
}

void AddSpecialOfferBadge(Object& tab, Object& icon) {
    // The component gets an object of its own under the tab. Were it on the badge picture,
    // switching the picture off would switch off the component that has to bring it back.
    auto& badge = tab.AddChild("specialOfferNotification").Add<SpecialOfferNotificationView>();
    Object& notif =
        Kit::Picture(icon, "offerBadge", "Icons/discount", Kit::At(Anchor::TopLeft, {-30, -16}, {64, 64})).GetObject();
    Kit::Pulse(notif, 1.12f);
    // Hidden from the start, so the tab shows no badge until the view asks for one.
    notif.SetActive(false);
    badge.notif = notif;
}

void RegisterSpecialOffers() {
    Templates::Register(Card, BuildCard);
    Templates::Register(Marker, [](Object& root) { Kit::PageMarker(root.Place(Anchor::Center, {}, {88, 44})); });
    // Registered under the names in Lines rather than under fresh literals, so that the lists and
    // the registry can't drift apart.
    Templates::Register(Lines.gemsContent, [](Object& root) { BuildLine<GemsContent>(root, "Icons/gems", Kit::Pink); });
    Templates::Register(Lines.timewarpContent,
                        [](Object& root) { BuildLine<TimewarpContent>(root, "Icons/hourglass", Colors::White); });
    Templates::Register(Lines.permanentMultiplierContent, [](Object& root) {
        BuildLine<PermanentMultiplierContent>(root, "Icons/multiplier", Kit::Leaf);
    });
    Templates::Register(Lines.skipAdsTicketContent,
                        [](Object& root) { BuildLine<SkipAdsTicketContent>(root, "Icons/ticket", Colors::White); });
    Templates::Register<SpecialOfferFeedbackMenu>(BuildSpecialOfferFeedbackMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
