/*
 * Builds two popups with lists, one for heirloom upgrades and one for mayors, inside the same kind
 * of window. The heirloom list names a template for its rows, while the mayor list gets all its
 * rows up front.
 */
#include "game/economy/upgrades/menus/HeirloomUpgradeMenu.h"
#include "game/economy/upgrades/menus/MayorMenu.h"
#include "game/root/Configurations.h"
#include "scenes/economy/upgrades/UpgradeRowTemplates.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

// Used both for registering the row and as the view's `itemTemplate`; the two must stay the same
// for the view to find its row.
constexpr char HeirloomRowTemplate[] = "HeirloomUpgradeRow";

// A window as large as a panel's, which its cross closes. Answers the area inside.
Object& AddListWindow(BaseMenu& menu, Term title) {
    const auto popup =
        Kit::Popup(menu.GetObject(), {.title = std::move(title), .height = 1500, .width = 1010, .hasFooter = false});
    Kit::CloseButton(popup.window).OnClick().Subscribe(menu.UntilDestroyed(), [&menu] { menu.CloseMenu(); });
    // The insets leave 1010 - 104 = 906 by 1500 - 160 = 1340 for the content, with the larger one
    // at the top for the title.
    return Kit::Group(popup.window, "view", Kit::Inside({52, 116, 52, 44}));
}

void BuildHeirloomUpgradeMenu(Object& root) {
    constexpr float BalanceHeight = 84;

    auto& menu = Kit::AddMenu<HeirloomUpgradeMenu>(root);
    Object& area = AddListWindow(menu, Term("Upgrades/Heirlooms"));
    menu.freeHeirloomText = Kit::Label(area, "freeHeirloomText", Kit::Loud(48, Kit::Violet),
                                       Kit::At(Anchor::AlongTop, {}, {0, BalanceHeight}));

    auto& view = area.Add<UpgradeMenuView>();
    view.maxItemsDisplay = 8;
    view.itemTemplate = HeirloomRowTemplate;
    view.itemsParent = Kit::ScrollList(area, "itemsParent", Kit::Inside({0, BalanceHeight, 0, 0}), 12);
    // Quick-buy buys nothing on this screen, so its row is not shown.
    view.quickBuy = AddQuickBuyRow(*view.itemsParent, TransactionType::Heirloom, Kit::Tall(UpgradeRowHeight));
    view.quickBuy->SetActive(false);
    view.notification = area.Add<UpgradeNotificationView>();
    view.notification->unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
    menu.view = view;
}

void BuildMayorMenu(Object& root) {
    auto& menu = Kit::AddMenu<MayorMenu>(root);
    auto& view = AddListWindow(menu, Term("Upgrades/Mayors")).Add<MayorView>();
    // One row for each mayor, so none is left out however many are configured. The rows start
    // inactive, and without mayors the list has none.
    view.maxItemsDisplay = static_cast<int>(Configurations::GetArray<MayorConfig>().size());

    Object& column = FurnishUpgradeList(view, TransactionType::Coins);
    for (int count = 0; count < view.maxItemsDisplay; ++count) {
        view.items.emplace_back(BuildMayorRow(column.AddChild("row")))->SetActive(false);
    }
    menu.view = view;
}

}  // namespace

void RegisterUpgradePopups() {
    // The lambda fixes the currency, since a template's builder receives nothing but the root
    // object.
    Templates::Register(HeirloomRowTemplate, [](Object& root) { BuildRenovationRow(root, TransactionType::Heirloom); });
    Templates::Register<HeirloomUpgradeMenu>(BuildHeirloomUpgradeMenu);
    Templates::Register<MayorMenu>(BuildMayorMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
