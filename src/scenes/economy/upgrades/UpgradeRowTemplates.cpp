/*
 * Builds the rows of the upgrade lists from kit widgets. A builder adds a view component to the
 * row's object, makes the pictures, labels and button beneath it and sets the view's fields to
 * them, so that the view can reach them without a search by name. The currency decides the icon,
 * the tint and some of the wording. FurnishUpgradeList puts a whole list together: the quick-buy
 * row, the scrolling column and the two heights the list needs for having that row or not.
 */
#include "scenes/economy/upgrades/UpgradeRowTemplates.h"

#include "game/economy/upgrades/lists/MayorItemView.h"
#include "game/economy/upgrades/lists/RenovationItemView.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

constexpr Vec2 ButtonSize{276, 124};
// Counted from the row's right edge, the button takes the stretch from 18 to 18 + 276 = 294.
// AddWords ends the words at 276 + 32 = 308, which leaves 14 clear, and a wider button pushes that
// edge along with it.
constexpr Kit::Box ButtonBox = Kit::At(Anchor::Right, {-18, 0}, ButtonSize);
constexpr Kit::Box IconBox = Kit::At(Anchor::Left, {18, 0}, {124, 124});

// Any currency but Heirloom falls on the coin side, with the coin icon, the cream tint and the
// renovation wording. A third currency would need a case of its own wherever this is asked.
bool IsHeirloom(TransactionType currency) {
    return currency == TransactionType::Heirloom;
}

// The room between a picture that ends at `left` and the button.
Object& AddWords(Object& row, float left = 160) {
    // The default left of 160 clears IconBox, which ends at 18 + 124 = 142. A row with a wider
    // picture has to pass its own left: the mayor's ends at 16 + 200 = 216, hence 232 there.
    return Kit::Column(row, "words", Kit::Inside({left, 12, ButtonSize.x + 32, 14}), 0);
}

TextStyle TitleStyle() {
    return Kit::Plain(38, Kit::Ink, TextAlign::Left);
}

TextStyle DescriptionStyle() {
    TextStyle style = Kit::Prose(30, Kit::FadedInk, TextAlign::Left);
    style.lineSpacing = 1.1f;
    return style;
}

Kit::PriceButtonParts AddBuyButton(Object& row, std::string priceName, Term caption, TransactionType currency) {
    const char* icon = IsHeirloom(currency) ? "Icons/heirloom" : "Icons/coin";
    return Kit::PriceButton(row, "upgradeButton", std::move(priceName), std::move(caption), icon, ButtonBox);
}

}  // namespace

BaseUpgradeCollectionItemView& BuildRenovationRow(Object& row, TransactionType currency) {
    row.Place(Anchor::AlongMiddle, {}, {0, UpgradeRowHeight});
    auto& view = row.Add<RenovationItemView>();
    view.background = Kit::Surface(row, "background", Kit::Surfaces::Row);
    view.backgroundColors = {Colors::White, Color::Hex(IsHeirloom(currency) ? 0xf3e9ff : 0xfbf0da)};
    view.icon = Kit::Picture(row, "icon", "", IconBox);

    Object& words = AddWords(row);
    // Title and description take 52 + 68 = 120 of the 134 that a row of 160 keeps after the
    // margins of 12 and 14.
    view.upgradeTitle = Kit::Label(words, "upgradeTitle", TitleStyle(), Kit::Tall(52));
    view.upgradeDesc = Kit::TermLabel(words, "upgradeDesc", DescriptionStyle(), Kit::Tall(68));

    const auto buy = AddBuyButton(row, "priceText", Term("Upgrades/Buy"), currency);
    view.upgradeButton = buy.button;
    view.priceText = buy.price;
    view.sparkle = Kit::Effect(row, "sparkle", Kit::Sparkle(), ButtonBox);
    return view;
}

BaseUpgradeCollectionItemView& BuildMayorRow(Object& row) {
    row.Place(Anchor::AlongMiddle, {}, {0, 190});
    auto& view = row.Add<MayorItemView>();
    Kit::Surface(row, "background", Kit::Surfaces::Row);
    view.skeletonView = Kit::Group(row, "skeletonView", Kit::At(Anchor::Left, {16, 0}, {200, 160})).Add<Skeleton>();

    Object& words = AddWords(row, 232);
    view.mayorName = Kit::TermLabel(words, "mayorName", TitleStyle(), Kit::Tall(56));
    Object& district = Kit::Group(words, "district", Kit::Tall(64));
    view.districtIcon = Kit::Picture(district, "districtIcon", "", Kit::At(Anchor::Left, {}, {60, 60}));
    view.districtName = Kit::TermLabel(district, "districtName", DescriptionStyle(), Kit::Inside({72, 0, 0, 0}));

    view.hireButtonBG = Kit::Group(row, "hireButtonBG");
    const auto hire = AddBuyButton(*view.hireButtonBG, "hireCost", Term("Upgrades/Hire"), TransactionType::Coins);
    view.upgradeButton = hire.button;
    // Both fields lead to the one button, so a change made through either shows in the other.
    view.hireButton = hire.button;
    view.hireCost = hire.price;

    // Takes the same box as the hire button, so the two would lie on top of each other if both
    // were shown.
    view.assignedItem = Kit::Group(row, "assignedItem", ButtonBox);
    Text& hired = Kit::Amount(*view.assignedItem, "hiredText", "Icons/check", Kit::Loud(44, Kit::Leaf));
    hired.GetObject().Add<LocalizedText>("Upgrades/Hired");
    view.sparkle = Kit::Effect(row, "sparkle", Kit::Sparkle(), ButtonBox);
    return view;
}

UpgradeQuickBuyView& AddQuickBuyRow(Object& parent, TransactionType currency, Kit::Box box) {
    Object& row = Kit::Surface(parent, "quickBuyView", Kit::Surfaces::GoldRow, box).GetObject();
    auto& view = row.Add<UpgradeQuickBuyView>();
    Kit::Picture(row, "icon", "Icons/speed", Kit::At(Anchor::Left, {26, 0}, {108, 108}));

    Object& words = AddWords(row);
    const Term description(IsHeirloom(currency) ? "Upgrades/Quick Buy Heirlooms" : "Upgrades/Quick Buy Renovations");
    view.upgradeTitle = Kit::Label(words, "upgradeTitle", TitleStyle(), Kit::Tall(52), Term("Upgrades/Quick Buy"));
    view.upgradeDesc = Kit::Label(words, "upgradeDesc", DescriptionStyle(), Kit::Tall(68), description);

    const auto buy = AddBuyButton(row, "price", Term("Upgrades/Buy All"), currency);
    view.upgradeButton = buy.button;
    view.price = buy.price;
    return view;
}

Object& FurnishUpgradeList(BaseUpgradeCollectionView& list, TransactionType currency, float top) {
    Object& area = list.GetObject();
    list.heightWithoutQuickBuy = top;
    list.heightWithQuickBuy = top + UpgradeRowHeight + 8;
    list.quickBuyView = AddQuickBuyRow(area, currency, Kit::At(Anchor::AlongTop, {0, top}, {0, UpgradeRowHeight}));

    Object& column = Kit::PanelList(area, "items", {}, 12);
    // The scroll view sits on the column's parent; the column itself only holds the rows.
    list.scrollRect = column.Parent()->Get<ScrollView>();
    // The list starts with quick buy locked, and is told so only after its heights, row and scroll
    // view are set.
    list.UnlockQuickbuy(false);
    return column;
}

}  // namespace Tarnvale::Hollowmere::UI
