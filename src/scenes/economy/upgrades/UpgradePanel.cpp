/*
 * Builds the upgrade menu: a header with a speaker, two tabs, and below them a page of renovations
 * and a page of heirlooms. Both pages come from AddPage and differ in currency and in the room
 * kept free above the list, which the heirloom page uses for its balance. The helpers fill the
 * fields of one UpgradeMenu, and some steps rely on fields set by earlier ones. Both pages start
 * inactive.
 */
#include "game/economy/upgrades/badges/FreeHeirloomDisplay.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "scenes/economy/upgrades/UpgradeRowTemplates.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Tabs.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

// Both the number of rows built for a page and the limit its view is given, so the view never
// counts on a row that does not exist.
constexpr int RowsShown = 8;
constexpr float BalanceHeight = 76;
constexpr float Gap = 16;

void AddHeader(UpgradeMenu& menu, Object& body) {
    const Kit::HeaderParts header = Kit::Header(body, "bubbleText",
                                                {.speaker = "Characters/quill/pleased",
                                                 .icon = "Icons/hammer",
                                                 .motto = Term("Upgrades/Motto"),
                                                 .speechTerm = "Upgrades/Speech",
                                                 .states = {"Open", "Tutorial 1", "Tutorial 2"}});
    menu.stateMachine = header.stateMachine;
    menu.view = body.Add<UpgradeView>();
    menu.view->top = header.top;
    menu.view->bubbleText = header.bubble;
}

// Works for any component with a `notifItem`. The component sits on the tab and the dot is an
// object of its own, so hiding the dot leaves the component active.
template <class Badge>
Badge& AddBadge(TabbedSelectionItemView& tab) {
    auto& badge = tab.GetObject().Add<Badge>();
    badge.notifItem = Kit::Badge(tab.GetObject(), "badge", {0, -22});
    badge.notifItem->SetActive(false);
    return badge;
}

void AddTabs(UpgradeMenu& menu, Object& body) {
    // The order of the tabs must match RenovationPage and HeirloomPage, which index `tabs.items`
    // below; swapped tabs would carry each other's badges.
    auto& tabs = Kit::TabRow(body,
                             {{"renovationTab", Term("Upgrades/Renovations"), "Icons/hammer"},
                              {"heirloomTab", Term("Upgrades/Heirlooms"), "Icons/heirloom"}},
                             Kit::At(Anchor::AlongTop, {0, Kit::HeaderHeight + Gap}, {0, Kit::TabRowHeight}));
    menu.tabbedSelectionView = tabs;
    menu.upgradeNotificationView = AddBadge<UpgradeNotificationView>(*tabs.items[UpgradeMenu::RenovationPage]);
    menu.heirloomUpgradeNotificationView =
        AddBadge<HeirloomUpgradeNotificationView>(*tabs.items[UpgradeMenu::HeirloomPage]);
    // Mayors are hired on the map, so their badge has no dot here.
    menu.mayorNotificationView = body.Add<MayorNotificationView>();

    menu.upgradeNotificationView->unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
    menu.mayorNotificationView->unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
}

// The tabs start one gap below the header and the page one gap below the tabs, hence the two gaps
// in the inset. `top` is the extra room that FurnishUpgradeList is asked to keep above the list.
RenovationView& AddPage(Object& body, std::string name, TransactionType currency, float top) {
    Object& page =
        Kit::Group(body, std::move(name), Kit::Inside({0, Kit::HeaderHeight + Kit::TabRowHeight + 2 * Gap, 0, 0}));
    page.SetActive(false);
    auto& list = page.Add<RenovationView>();
    list.maxItemsDisplay = RowsShown;

    Object& column = FurnishUpgradeList(list, currency, top);
    for (int count = 0; count < RowsShown; ++count) {
        list.items.emplace_back(BuildRenovationRow(column.AddChild("row"), currency));
    }
    // Added after the rows, so it stands at the end of the column.
    Kit::Label(column, "endText", Kit::Prose(32, Kit::FadedInk), Kit::Tall(130), Term("Upgrades/End Of List"));
    return list;
}

void AddHeirloomBalance(Object& page) {
    const Kit::Box box = Kit::At(Anchor::AlongTop, {}, {0, BalanceHeight});
    Object& well = Kit::Surface(page, "freeHeirloom", Kit::Surfaces::Well, box).GetObject();
    // The inset of 400 at the right keeps the caption clear of the amount, which takes 288 plus a
    // margin of 12, so 100 stay free between them.
    Kit::Label(well, "caption", Kit::Plain(34, Kit::Parchment, TextAlign::Left), Kit::Inside({40, 0, 400, 0}),
               Term("Upgrades/Free Heirlooms"));
    well.Add<FreeHeirloomDisplay>().displayText =
        Kit::Amount(well, "displayText", "Icons/heirloom", Kit::Loud(44, Kit::Violet),
                    Kit::At(Anchor::AlongRight, {-12, 0}, {288, 0}));
}

void BuildUpgradeMenu(Object& root) {
    Object& body = Kit::Panel(root, Term("Upgrades/Title")).body;
    auto& menu = Kit::AddMenu<UpgradeMenu>(root, MenuPlacement::Panel);
    AddHeader(menu, body);
    AddTabs(menu, body);
    menu.renovationView = AddPage(body, "renovationView", TransactionType::Coins, 0);
    // The list is asked to start at 76 + 16 = 92, below the balance and one gap.
    menu.heirloomCollectionView =
        AddPage(body, "heirloomCollectionView", TransactionType::Heirloom, BalanceHeight + Gap);
    // Needs the page made just above. As a child of that page, the balance appears and disappears
    // with it.
    AddHeirloomBalance(menu.heirloomCollectionView->GetObject());

    menu.onUpgradeMenuOpen = SharedAssets::Event("onUpgradeMenuOpen");
    menu.unlockRenovation = SharedAssets::Flag("unlockUpgradeRenovation");
    menu.unlockHeirloom = SharedAssets::Flag("unlockUpgradeHeirloom");
    menu.unlockQuickbuy = SharedAssets::Flag("unlockQuickbuy");
}

}  // namespace

void RegisterUpgradePanel() {
    Templates::Register<UpgradeMenu>(BuildUpgradeMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
