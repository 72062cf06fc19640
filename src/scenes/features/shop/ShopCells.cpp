/*
 * Builds the cells that the shop's spawners make and the rows of its free gifts. A cell builder
 * lays out pictures, texts and a button on the root it is given, adds a view component to that
 * same root and stores the parts in the view's fields; nothing here puts an item's own data into
 * them. RegisterShopCells ties the builders to the names in the header, and the panel passes those
 * names to its spawners. A free row goes another way: FreeRow builds the shared card and hands
 * back its parts, and the caller adds its own component to the card and wires the parts into it.
 */
#include "scenes/features/shop/ShopCells.h"

#include "game/features/freerewards/FreeGems.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/noads/views/NoAdsButtonDisabler.h"
#include "game/features/shop/BaseIAPItemsView.h"
#include "game/features/shop/ShopView.h"
#include "scenes/features/tickets/TicketTag.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Fits CellSize: a button 252 wide in a cell of 296 leaves 22 on either side, the same as the 22
// kept free below it.
constexpr Kit::Box CellButton = Kit::At(Anchor::Bottom, {0, -22}, {252, 112});

// Puts the size and the background on the root itself, so the view that a builder adds next shares
// one object with them.
Object& Card(Object& root, Vec2 size, const char* surface = Kit::Surfaces::Row) {
    root.Place(Anchor::TopLeft, {}, size);
    root.Add<Image>(surface);
    return root;
}

// An icon over a title, and a buy button with a price in gems.
void BuildItemCell(Object& root) {
    Card(root, CellSize);
    auto& cell = root.Add<BaseIAPItemsView>();
    cell.icon = Kit::Picture(root, "icon", "", Kit::At(Anchor::Top, {0, 22}, {170, 170}));
    Kit::PopIn(cell.icon->GetObject());
    cell.titleText = Kit::Label(root, "titleText", Kit::Prose(32), Kit::At(Anchor::Top, {0, 196}, {264, 84}));
    // Only the button and the price go into the view. The caption keeps its fixed term.
    auto buy = Kit::PriceButton(root, "buyButton", "priceText", Term("Shop/Buy"), "Icons/gem", CellButton);
    cell.buyButton = buy.button;
    cell.priceText = buy.price;
}

// Tickets are of no use while no advert plays.
void BuildTicketCell(Object& root) {
    // Has to run first: it adds the view and sets the buyButton that the next line reads back from
    // the root.
    BuildItemCell(root);
    root.Add<NoAdsButtonDisabler>().button = root.Get<BaseIAPItemsView>().buyButton;
}

// What the warp would pay now. A warp that the player holds is used instead of bought.
void BuildTimeWarpCell(Object& root) {
    // The picture ends at 22 + 150 = 172 and the texts start at 180 and 186. The widest text ends
    // at 180 + 260 = 440, inside the card's width of 458.
    Card(root, WideCellSize);
    auto& cell = root.Add<TimeWarpItemView>();
    cell.icon = Kit::Picture(root, "icon", "", Kit::At(Anchor::TopLeft, {22, 22}, {150, 150}));
    Kit::Label(root, "caption", Kit::Plain(30, Kit::FadedInk, TextAlign::Left), Kit::At(186, 32, 250, 44),
               Term("Shop/Warp Pays"));
    cell.titleText = Kit::Amount(root, "titleText", "Icons/coin", Kit::Loud(54, Kit::Gold), Kit::At(180, 78, 260, 84));

    // A blank button instead of a PriceButton, because its face carries two alternatives, the
    // price and the word for using a held warp.
    auto& button = Kit::BlankButton(root, "buyButton", Kit::Confirm, Kit::At(Anchor::Bottom, {0, -22}, {400, 112}));
    cell.buyButton = button;
    Object& face = Kit::Face(button);
    // A group of its own, so that the gem and the number can be shown or hidden as one.
    cell.price = Kit::Group(face, "price", Kit::Inside({12, 6, 12, 20}));
    cell.priceText = Kit::Amount(*cell.price, "priceText", "Icons/gem", Kit::Loud(46), {});
    // Has the same insets as the price group, so the two lie on top of each other. Both are left
    // switched on here; the view holds both and can show the one that applies.
    cell.use = Kit::Label(face, "use", Kit::Loud(46), Kit::Inside({12, 6, 12, 20}), Term("Shop/Use")).GetObject();
    // On the corner of the picture, where it covers none of the words.
    cell.owned = Kit::Group(root, "owned", Kit::At(Anchor::TopLeft, {6, 6}, {96, 72}));
    Kit::Surface(*cell.owned, "plate", Kit::Surfaces::Plate).detailScale = 0.6f;
    cell.ownedText = Kit::Label(*cell.owned, "ownedText", Kit::Loud(40), Kit::Inside({6, 0, 6, 8}));
}

// Fills the same view type as BuildItemCell, but the gem stands beside the title, as the goods.
// The price is a bare label that has the button's face to itself, with no icon or caption.
void BuildGemPackCell(Object& root) {
    Card(root, CellSize);
    auto& cell = root.Add<BaseIAPItemsView>();
    Kit::Glory(root, Kit::At(Anchor::Top, {0, 0}, {240, 240}));
    cell.icon = Kit::Picture(root, "icon", "", Kit::At(Anchor::Top, {0, 22}, {180, 180}));
    cell.titleText = Kit::Amount(root, "titleText", "Icons/gem", Kit::Loud(56, Kit::Pink),
                                 Kit::At(Anchor::Top, {0, 206}, {270, 76}));
    auto& button = Kit::BlankButton(root, "buyButton", Kit::Golden, CellButton);
    cell.buyButton = button;
    cell.priceText = Kit::Label(Kit::Face(button), "priceText", Kit::Loud(48), Kit::Inside({12, 6, 12, 20}));
}

// An advert's button that says "Watch", or "Claim" while no advert plays.
Tarnvale::Button& WatchButton(Object& parent, Kit::Box box, Ref<LocalizedText>& label, Ref<Object>& adsIcon) {
    // The button is returned, while the label and the icon go out through the two reference
    // parameters, for a component that has to change the word and hide the video sign.
    auto& button = Kit::BlankButton(parent, "claimButton", Kit::Confirm, box);
    Object& row = Kit::Phrase(Kit::Face(button), "caption", Kit::Inside({16, 6, 16, 20}), 10);
    Image& icon = Kit::Picture(row, "adsIcon", "Icons/video", Kit::Sized(56, 56));
    // Tells the row's layout the width that the picture was sized with. Change both numbers
    // together.
    icon.GetObject().Add<LayoutElement>().preferredWidth = 56;
    adsIcon = icon.GetObject();
    // Only the starting term. The caller gets the LocalizedText, not the plain text, so the term
    // itself can be swapped later.
    label = Kit::TermLabel(row, "watchText", Kit::Loud(46), {}, Term("Watch"));
    AddTicketTag(button);
    return button;
}

}  // namespace

namespace {

// Holds references into the card's objects, so it is only good for wiring a component right after
// FreeRow returns. The two Ref members are filled through WatchButton's out parameters, and a
// plain reference could not be declared before it has something to bind to.
struct FreeRowParts {
    Object& card;
    FSM::StateMachine& states;
    Tarnvale::Button& claim;  // shown while it can be claimed
    Ref<LocalizedText> watchText;
    Ref<Object> adsIcon;
    Text& timer;  // the time until the next claim, shown meanwhile
};

// A row of something free now and then: its picture and title on the left, the claim or the wait on the right.
FreeRowParts FreeRow(Object& card, std::string_view icon, std::string titleTerm, Color color, std::string timerName) {
    const Kit::Box row = Kit::Tall(220);
    card.Place(row.anchor, row.offset, row.size);
    Kit::Surface(card, "plate", Kit::Surfaces::GoldRow);
    // The picture ends at 24 + 160 = 184, and the title starts at 200. The title's box ends at 30
    // + 60 = 90, which leaves the space from there to the card's height of 220 for the reward that
    // the caller adds.
    Kit::Picture(card, "icon", icon, Kit::At(Anchor::Left, {24, 0}, {160, 160}));
    Kit::Label(card, "title", Kit::Loud(44, color, TextAlign::Left), Kit::At(200, 30, 320, 60),
               Term(std::move(titleTerm)));
    // The claim button lives under "Active", the caption and the timer under "Inactive", so
    // changing the state swaps the whole right side at once. No state is entered here.
    auto& states = Kit::Group(card, "states", Kit::At(Anchor::Right, {-24, 0}, {380, 170})).Add<FSM::StateMachine>();
    Object& active = states.AddState("Active").GetObject();
    Object& resting = states.AddState("Inactive").GetObject();
    Kit::Label(resting, "caption", Kit::Plain(30, Kit::FadedInk), Kit::At(Anchor::AlongTop, {0, 24}, {0, 40}),
               Term("Shop/Back In"));
    Ref<LocalizedText> watchText;
    Ref<Object> adsIcon;
    Tarnvale::Button& claim = WatchButton(active, Kit::At(Anchor::Center, {}, {360, 120}), watchText, adsIcon);
    // The caption's box ends at 24 + 40 = 64, just above the timer at 70. The timer's object name
    // comes from the caller, as each gift has its own.
    Text& timer = Kit::Label(resting, std::move(timerName), Kit::Loud(50), Kit::At(Anchor::AlongTop, {0, 70}, {0, 70}));
    return {card, states, claim, watchText, adsIcon, timer};
}

}  // namespace

// Works on the card it is given instead of adding a child, so the component sits on the section's
// own object. The shop's section list keeps the returned component in the menu.
FreeTimewarp& AddFreeTimewarp(Object& card) {
    const FreeRowParts row = FreeRow(card, "Icons/hourglass", "Shop/Free Warp", Kit::Gold, "freeTimeWarpTimerText");
    auto& entry = row.card.Add<FreeTimewarp>();
    entry.freeTimeWarpStateMachine = row.states;
    entry.rewardText =
        Kit::Amount(row.card, "rewardText", "Icons/coin", Kit::Loud(56, Kit::Gold), Kit::At(200, 100, 300, 84));
    entry.claimTimeWarpButton = row.claim;
    entry.watchText = row.watchText;
    entry.adsIcon = row.adsIcon;
    entry.freeTimeWarpTimerText = row.timer;
    return entry;
}

FreeGems& AddFreeGems(Object& section) {
    const FreeRowParts row =
        FreeRow(section.AddChild("freeGems"), "Icons/gems", "Shop/Free Gems", Kit::Pink, "freeGemsTimerText");
    auto& entry = row.card.Add<FreeGems>();
    entry.rewardText =
        Kit::Amount(row.card, "freeGemsRewardText", "Icons/gem", Kit::Loud(56), Kit::At(200, 100, 200, 84));
    entry.stateMachine = row.states;
    entry.claimButton = row.claim;
    entry.watchText = row.watchText;
    entry.adsIcon = row.adsIcon;
    entry.timerText = row.timer;
    return entry;
}

// Spawners hold only a cell's name, so a new cell needs both a constant in the header and a line
// here.
void RegisterShopCells() {
    Templates::Register(ItemCell, BuildItemCell);
    Templates::Register(TimeWarpCell, BuildTimeWarpCell);
    Templates::Register(GemPackCell, BuildGemPackCell);
    Templates::Register(TicketCell, BuildTicketCell);
}

}  // namespace Tarnvale::Hollowmere::UI
