/*
 * Builds the shop's menu: a panel with the trader's header on top and a scrolling list of sections
 * below. BuildShopMenu links the ShopView to the ShopMenu first, since the section builders reach
 * the view through the menu. It then walks ShopSections in order, gives each entry a new child of
 * the list and lets the entry's function fill it. The builders store the parts they make in the
 * view or the menu, and those that sell goods also add a spawner with a grid, which knows its
 * cells by template name.
 */
#include "scenes/features/shop/ShopPanel.h"

#include "engine/ui/GridLayout.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/shop/IAPItemSpawner.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/offline/upgrade/OfflineCoinsUpgrader.h"
#include "game/root/Configurations.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/SFXPlayer.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/features/shop/ShopCells.h"
#include "scenes/features/tickets/TicketTag.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/BatWorkers.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Used between the parts of a section, between the cells of a grid and between the header and the
// list.
constexpr float Gap = 16;
constexpr float DotSize = 92;

// What the trader says, by the state of the panel.
std::vector<std::string> TraderStates() {
    // "Bought Item" is also looked up by name in AddSaleSound, so rename it in both places or the
    // sale goes silent.
    std::vector<std::string> states = {"Open Ads Active",   "Open No Ads Active", "Open Show Closed", "Bought Item",
                                       "Purchase Canceled", "Tutorial 1",         "Tutorial 4"};
    // Adds one state for each multiplier but the first: four multipliers give "Ads Active 1" to
    // "Ads Active 3". With one or none the loop adds nothing.
    const std::size_t tiers = Configurations::GameParameters().videoBonus.multipliers.size();
    for (std::size_t tier = 1; tier < tiers; ++tier) states.push_back(FormatText("Ads Active {0}", {tier}));
    return states;
}

// A heading over its goods, with room on the right for a balance.
Object& Heading(Object& section, Term title, std::string_view icon) {
    Object& heading = Kit::Group(section, "heading", Kit::Tall(84));
    // The margin of 300 on the right is the room for the balance. The widest balances placed there
    // are 280 wide and 10 from the edge, so they take up 290 of it.
    Object& name = Kit::Phrase(heading, "name", Kit::Inside({10, 0, 300, 0}), 14);
    name.Get<RowLayout>().alignment.x = 0;
    Kit::Picture(name, "icon", icon, Kit::Sized(72, 72)).GetObject().Add<LayoutElement>().preferredWidth = 72;
    Kit::Label(name, "title", Kit::Loud(50, Kit::Parchment), {}, std::move(title));
    // Returns the whole heading, not the row of the name, so that a balance is placed against the
    // right edge and stays out of the row's layout.
    return heading;
}

// Turns an object that already exists into a column. The height follows the contents through
// fitsHeight, which is why the callers in this file pass a box of height zero.
Object& Section(Object& section, Kit::Box box = {}) {
    section.Place(box.anchor, box.offset, box.size);
    auto& column = section.Add<ColumnLayout>();
    column.spacing = Gap;
    column.fitsHeight = true;
    column.alignment = {0.5f, 0};
    return section;
}

void AddSpawner(ShopView& view, Object& section, IAPType type, const char* cell, Vec2 cellSize, int columns) {
    // Starts without height and grows as cells arrive, and the section's column grows with it.
    Object& grid = Kit::Group(section, "gridContent", Kit::Tall(0));
    auto& layout = grid.Add<GridLayout>();
    // The sizes and column counts in use give grids of nearly equal width: three cells of 296 with
    // two gaps of 16 make 920, two wide cells of 458 with one gap make 932.
    layout.cellSize = cellSize;
    layout.spacing = {Gap, Gap};
    layout.columns = columns;
    layout.fitsHeight = true;

    auto& spawner = section.Add<IAPItemSpawner>();
    spawner.cellTemplate = cell;
    spawner.gridContent = grid;
    spawner.iapType = type;
    // The view needs the spawner in this list to reach it, besides its being a component of the
    // section.
    view.spawners.emplace_back(spawner);
}

void AddTiers(ShopView& view, Object& column) {
    const std::vector<float>& multipliers = Configurations::GameParameters().videoBonus.multipliers;
    // Leaves 8 above and 8 below the dots.
    Object& tiers = Kit::Group(column, "tierParent", Kit::Tall(DotSize + 16));
    view.tierParent = tiers;
    // The first multiplier gets no dot, so five multipliers make four dots. The size is unsigned,
    // and the check keeps an empty list from wrapping round to a huge count.
    const float count = static_cast<float>(multipliers.size() > 1 ? multipliers.size() - 1 : 0);
    // The distance from the centre of the first dot to that of the last: four dots give 3 * (92 +
    // 18) = 330. The 18 has to match the spacing of the row below, or the bar's ends miss the
    // dots.
    const float reach = (count - 1) * (DotSize + 18);
    view.tierFill = Kit::Bar(tiers, "tierFill", Kit::BarColor::Gold, Kit::Sized(reach, 30));
    Object& row = Kit::Row(tiers, "dots", Kit::Inside({}), 18);
    // Starts at 1, so an entry of view.tiers lies one place before its multiplier: view.tiers[0]
    // belongs to multipliers[1].
    for (std::size_t tier = 1; tier < multipliers.size(); ++tier) {
        Object& slot = Kit::Group(row, FormatText("tier{0}", {tier}), Kit::Sized(DotSize, DotSize));
        Object& parent = Kit::Group(slot, "parent");
        Kit::Picture(parent, "hollow", "Kit/disc");
        Image& circle = Kit::Picture(parent, "circle", "Kit/disc");
        // The filled circle covers the hollow one exactly, so a tier looks unreached until this is
        // switched on.
        circle.SetActive(false);
        // Hangs on the slot and not on the parent of the discs, so what is done to that parent
        // does not carry over to the text.
        Text& text = Kit::Label(slot, "text", Kit::Loud(36), Kit::Inside({4, 0, 4, 4}));
        view.tiers.push_back({parent, circle, text});
    }
}

// The trader and his stall: an advert raises the bonus of the whole kingdom one tier.
void AddTrader(ShopMenu& menu, Object& section) {
    ShopView& view = *menu.view;
    view.monkeyWhisperSection = Section(section, Kit::Tall(0));
    Object& booster = Kit::Surface(section, "booster", Kit::Surfaces::GoldRow, Kit::Tall(460)).GetObject();
    view.booster = booster;
    // Both pictures are loaded now and kept in the view, so changing the stall needs no path
    // there. The image below starts with the resting one.
    view.boosterActive = Sprite::Load("Illustrations/trader_stall_boosting");
    view.boosterNotActive = Sprite::Load("Illustrations/trader_stall");
    view.boosterImage =
        Kit::Picture(booster, "boosterImage", "Illustrations/trader_stall", Kit::At(Anchor::Left, {12, 0}, {440, 360}));
    view.shiny = view.boosterImage->GetObject().Add<Shine>();

    // Starts at 460, just past the picture, which ends at 12 + 440 = 452.
    Object& column = Kit::Column(booster, "offer", Kit::Inside({460, 24, 24, 24}), 12);
    Kit::Label(column, "title", Kit::Loud(46, Kit::Gold), Kit::Tall(60), Term("Shop/Boost Title"));
    // This text, the duration, the button and the maximum are all built into the one column and
    // left switched on. The view gets a reference to each, to show those that fit the state of the
    // boost.
    view.inactiveParent = Kit::Paragraph(column, "inactiveParent", Term("Shop/Boost Inactive")).GetObject();
    AddTiers(view, column);
    Object& duration = Kit::Phrase(column, "durationParent", Kit::Tall(60), 10);
    view.durationParent = duration;
    Kit::Picture(duration, "clock", "Icons/clock", Kit::Sized(52, 52)).GetObject().Add<LayoutElement>().preferredWidth =
        52;
    view.durationText = Kit::Label(duration, "durationText", Kit::Loud(44));
    view.watchButton =
        Kit::IconButton(column, "watchButton", "Icons/video", Term("Boost Profit"), Kit::Confirm, Kit::Sized(420, 120));
    // IconButton puts a LocalizedText on the same object as its label, so this finds one. The view
    // can then change the term and not just the words.
    view.watchButtonText = Kit::LabelOf(*view.watchButton).GetObject().Get<LocalizedText>();
    AddTicketTag(*view.watchButton);
    view.maximum =
        Kit::Label(column, "maximum", Kit::Loud(44, Kit::Gold), Kit::Tall(120), Term("Shop/Boost Maximum")).GetObject();
    view.notFullColor = Kit::Leaf;
    view.fullColor = Kit::Gold;
}

void AddTimeWarps(ShopMenu& menu, Object& section) {
    ShopView& view = *menu.view;
    view.timeWarpSection = Section(section, Kit::Tall(0));
    Heading(section, Term("Shop/Time Warps"), "Icons/hourglass");
    AddSpawner(view, section, IAPType::TimeWarp, TimeWarpCell, WideCellSize, 2);
}

void AddBoosters(ShopMenu& menu, Object& section) {
    ShopView& view = *menu.view;
    Section(section, Kit::Tall(0));
    Object& heading = Heading(section, Term("Shop/Boosters"), "Icons/multiplier");
    view.currentMultiplierText =
        Kit::Label(heading, "currentMultiplierText", Kit::Loud(50, Kit::Leaf, TextAlign::Right),
                   Kit::At(Anchor::AlongRight, {-10, 0}, {280, 0}));
    AddSpawner(view, section, IAPType::Booster, ItemCell, CellSize, 3);
}

void AddBatWorkers(ShopMenu& menu, Object& section) {
    Section(section, Kit::Tall(0));
    Heading(section, Term("Shop/Night Shift"), "Icons/bat");
    // This section has no spawner. Its one part goes straight into the menu and not into the view.
    menu.offlineCoinsUpgrader = BuildOfflineCoinsUpgrader(section.AddChild("OfflineCoinsUpgrader"));
}

void AddGemPacks(ShopMenu& menu, Object& section) {
    ShopView& view = *menu.view;
    Section(section, Kit::Tall(0));
    Object& heading = Heading(section, Term("Shop/Gems"), "Icons/gems");
    view.gemsText = Kit::Amount(heading, "gemsText", "Icons/gem", Kit::Loud(50, Kit::Pink),
                                Kit::At(Anchor::AlongRight, {-10, 0}, {280, 0}));
    AddFreeGems(view, section);
    AddSpawner(view, section, IAPType::Gems, GemPackCell, CellSize, 3);
}

void AddTickets(ShopMenu& menu, Object& section) {
    Section(section, Kit::Tall(0));
    Object& heading = Heading(section, Term("Shop/Tickets"), "Icons/ticket");
    // Nothing to wire here: the counter brings its own view component.
    AddTicketCounter(heading, Kit::At(Anchor::AlongRight, {-10, 0}, {240, 0}));
    Kit::Label(section, "about", Kit::Prose(32, Kit::FadedInk), Kit::Tall(90), Term("Shop/Tickets About"));
    AddSpawner(*menu.view, section, IAPType::AdsSkipTicket, TicketCell, CellSize, 3);
}

void AddToast(ShopView& view, Object& body) {
    Object& toast =
        Kit::Surface(body, "purchaseFeedback", Kit::Surfaces::Plate, Kit::At(Anchor::Center, {0, 200}, {760, 120}))
            .GetObject();
    // A message that lies over the list for a moment, on purpose, as a popup would.
    toast.layer = Layers::Popups;
    view.purchaseFeedback = toast;
    view.feedbackText = Kit::TermLabel(toast, "feedbackText", Kit::Loud(44), Kit::Inside({24, 0, 24, 10}));
    // Switched off before the sound player is added, so that building the panel does not set off
    // the sound. It is tied to the toast being enabled, and whoever shows the toast need not play
    // it.
    toast.SetActive(false);
    toast.Add<SFXPlayer>().onEnable = "effect_refused";
}

// The trader's word after a sale comes with the till's ring.
void AddSaleSound(FSM::StateMachine& trader) {
    // Finds the state by its object's name. If no state has that name, no sound is added and
    // nothing reports it.
    for (const Ref<FSM::State>& state : trader.states) {
        if (state->GetObject().name == "Bought Item") state->GetObject().Add<SFXPlayer>().onEnable = "effect_purchase";
    }
}

void BuildShopMenu(Object& root) {
    Object& body = Kit::Panel(root, Term("Shop/Title")).body;
    auto& menu = Kit::AddMenu<ShopMenu>(root, MenuPlacement::Panel);
    auto& view = body.Add<ShopView>();
    // Has to come before the sections are built, because their builders dereference menu.view.
    menu.view = view;

    const Kit::HeaderParts header = Kit::Header(body, "dialogue",
                                                {.speaker = "Characters/trader/happy",
                                                 .icon = "Icons/Tabs/store",
                                                 .motto = Term("Shop/Motto"),
                                                 .speechTerm = "Shop/Speech",
                                                 .states = TraderStates()});
    menu.stateMachine = header.stateMachine;
    AddSaleSound(header.stateMachine);
    view.top = header.top;
    view.dialogue = header.bubble;

    // Begins one gap below the header, so the trader's bubble and the list do not overlap.
    Object& list = Kit::PanelList(body, "list", Kit::Inside({0, Kit::HeaderHeight + Gap, 0, 0}), 28);
    // PanelList returns the object that holds the entries; the ScrollView sits on its parent.
    view.scrollRect = list.Parent()->Get<ScrollView>();
    // The order of the vector is the order on the screen. A builder must not add or remove
    // sections, as that would invalidate the iteration going on here.
    for (const ShopSection& section : ShopSections()) section.build(menu, list.AddChild(section.name));
    // Goes on the body and not into the list, so it does not scroll away with the goods.
    AddToast(view, body);
}

}  // namespace

std::vector<ShopSection>& ShopSections() {
    // Made on the first call and shared by later ones. The caller gets a reference to the vector
    // itself, so a change made before the menu is built changes the shop. The builders in this
    // file's unnamed namespace can be reached from outside only through these entries.
    static std::vector<ShopSection> sections = {
        {"specialOfferSection", AddSpecialOffers},
        {"traderSection", AddTrader},
        // Between the two: it comes with the trader's lesson or the warps', whichever is first.
        {"freeTimewarp", [](ShopMenu& menu, Object& card) { menu.freeTimewarp = AddFreeTimewarp(card); }},
        {"timeWarpSection", AddTimeWarps},
        {"gemsSection", AddGemPacks},
        {"boosterSection", AddBoosters},
        {"batSection", AddBatWorkers},
        {"ticketSection", AddTickets},
    };
    return sections;
}

// The menu is registered by its type and the cells by name. They go together, since the menu's
// spawners refer to the cells.
void RegisterShopPanel() {
    Templates::Register<ShopMenu>(BuildShopMenu);
    RegisterShopCells();
}

}  // namespace Tarnvale::Hollowmere::UI
