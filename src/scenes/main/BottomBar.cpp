/*
 * Builds the tab bar along the bottom of the screen and wires it to the view and menu that drive
 * it. One template makes what the tabs have in common; thin wrappers then add the locked-tab
 * explanation to the four panel tabs and the multiplier button to the home tab. The finished tabs
 * go into one list, and code here and in the HUD picks them out of it by the index constants of
 * `BottomUIMenu`, so the order of the list must agree with those constants. The list has to be
 * complete before the bonus-time sign can be hung on the shop's tab.
 */
#include "game/core/settings/PlayerData.h"
#include "game/hud/bottom/BottomUIItemView.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/root/Blackboard.h"
#include "game/ui/effects/ButtonExtension.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Refusals.h"
#include "scenes/main/Hud.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr Vec2 FocusedSize{288, 216};
// The four plain tabs share the width that the focused one leaves. On a canvas 1080 wide that is
// (1080 - 288) / 4 = 198, so the five fill a row without gaps.
constexpr Vec2 PlainSize{(CanvasSize.x - FocusedSize.x) / 4, Kit::BottomBarHeight};

void AddIcons(BottomUIItemView& tab, Object& face, const std::string& name) {
    tab.deselectedSprite = Sprite::Load("Icons/Tabs/" + name);
    tab.focusedSprite = Sprite::Load("Icons/Tabs/" + name + "_focused");
    tab.iconShrinkSize = {112, 112};
    tab.iconShrinkPosY = 74;
    tab.iconExpandSize = {164, 164};
    tab.iconExpandPosY = 150;

    // The box is placed by its lower edge, but `iconShrinkPosY` gives the height of the icon's
    // middle: 112 / 2 - 74 = -18 puts the lower edge 18 above the tab's, and the middle at 74.
    const Kit::Box box =
        Kit::At(Anchor::Bottom, {0, tab.iconShrinkSize.y / 2 - tab.iconShrinkPosY}, tab.iconShrinkSize);
    tab.icon = Kit::Picture(face, "icon", "", box).GetObject();
    Kit::PopIn(*tab.icon);
    tab.lockIcon = Kit::Picture(face, "lockIcon", "Icons/lock", Kit::At(Anchor::Bottom, {0, -34}, {80, 80}));
    tab.lockIcon->color = Color::Hex(0xc9ab8a);
    tab.lockIcon->SetActive(false);
}

template <class View = BottomUIItemView>
View& AddTab(Object& row, const std::string& name, BottomMenuSelection selection) {
    // The kingdom tab starts out at the focused size, to match the `defaultIndex` set in
    // `AddTabs`; with two focused tabs the row would be wider than the canvas.
    const Vec2 size = selection == BottomMenuSelection::Kingdom ? FocusedSize : PlainSize;
    auto& button = Kit::BareButton(row, name + "Tab", Kit::Sized(size.x, size.y));
    Object& object = button.GetObject();
    object.Get<ButtonExtension>().clickedSfxName = "effect_tab";

    auto& tab = object.Add<View>();
    tab.selection = selection;
    tab.itemRect = object;
    tab.button = button;
    tab.shrinkSizeY = PlainSize.y;
    tab.expandSizeY = FocusedSize.y;

    const Kit::Box slot = Kit::At(Anchor::AlongBottom, {0, -10}, {-20, 128});
    tab.inactivePanel = tab.lockedPanel = Sprite::Load("Kit/tab_slot");
    tab.background = Kit::Surface(object, "background", "", slot);
    tab.backgroundButton = Kit::Surface(object, "backgroundButton", "Kit/tab_slot", slot);
    tab.backgroundButton->SetActive(false);

    Object& face = Kit::Face(button);
    // The two slot surfaces above were added to the same object, so the face must come to the
    // front or they would cover the icon and the label.
    face.MoveToFront();
    AddIcons(tab, face, name);
    tab.text = Kit::TermLabel(face, "labelText", Kit::Loud(46), Kit::At(Anchor::Bottom, {0, -10}, {250, 64}));
    tab.labelText = tab.text->GetObject().template Get<Text>();
    return tab;
}

// While it is locked it tells what will open it. `inwards` moves the words away from the screen's edge.
BottomUIItemView& AddPanelTab(Object& row, const std::string& name, BottomMenuSelection selection, float inwards = 0) {
    BottomUIItemView& tab = AddTab(row, name, selection);
    // The box is 500 wide, far wider than a tab. On a canvas 1080 wide the first tab's middle is
    // at 99, so an unshifted box would begin at -151; moved by 164 it begins at 13.
    const Kit::Box box = Kit::At(Anchor::Top, {inwards, -140}, {500, 132});
    // The negated shift leads from the middle of the moved box back to the middle of the tab.
    Kit::ExplainWhenRefused(*tab.button, Term("Locked/" + name), box, -inwards);
    return tab;
}

MiddleBottomUIItemView& AddHomeTab(Object& row) {
    auto& tab = AddTab<MiddleBottomUIItemView>(row, "kingdom", BottomMenuSelection::Kingdom);
    const Kit::Box box = Kit::At(Anchor::Top, {0, 20}, {120, 120});
    tab.multiplier = Kit::RoundButton(tab.GetObject(), "multiplier", "Icons/multiplier", box);
    tab.multiplier->SetActive(false);
    // The subscription ends with the tab. The player is looked up on each click, not held from the
    // time the bar was built.
    tab.multiplier->OnClick().Subscribe(tab.UntilDestroyed(), [] { Blackboard::Player().ChangeOrderMultiplier(); });
    return tab;
}

TabbedSelectionView& AddTabs(Object& bar) {
    const Kit::Box box = Kit::At(Anchor::AlongBottom, {}, {0, Kit::BottomBarHeight});
    Image& plank = Kit::Surface(bar, "tabbedSelectionView", "Kit/tab_bar", box);
    plank.blocksTaps = true;
    // The wood is opaque from side to side: the map beneath it is not drawn again when what moves there changes.
    plank.hides = {{}};
    Object& area = plank.GetObject();

    auto& tabs = area.Add<TabbedSelectionView>();
    tabs.contentArea = area;
    // Added before the row of tabs, so that it lies behind them.
    tabs.selector = Kit::Surface(area, "selector", "Kit/tab", Kit::At(Anchor::Bottom, {}, FocusedSize)).GetObject();
    tabs.defaultIndex = BottomUIMenu::HomeTab;
    tabs.isResetWhenActiveClicked = true;

    Object& row = Kit::Row(area, "items", Kit::At(Anchor::AlongBottom, {}, {0, FocusedSize.y}), 0);
    // The row is 216 high and the plank 170. Aligned to the bottom, plain tabs fill the plank
    // exactly and the focused one rises 46 above it.
    row.Get<RowLayout>().alignment.y = 1;
    tabs.items = {AddPanelTab(row, "statistics", BottomMenuSelection::Statistics, 164),
                  AddPanelTab(row, "upgrades", BottomMenuSelection::Upgrades), AddHomeTab(row),
                  AddPanelTab(row, "store", BottomMenuSelection::Store),
                  AddPanelTab(row, "rebuild", BottomMenuSelection::Rebuild, -164)};
    return tabs;
}

// On a sign over the shop's tab.
void AddBonusTime(BottomUIView& view, Object& shopTab) {
    const Kit::Box box = Kit::At(Anchor::Top, {0, -26}, {196, 56});
    Image& sign = Kit::Surface(shopTab, "adsDuration", "Kit/purse", box);
    sign.detailScale = box.size.y / 128;
    sign.SetActive(false);
    view.adsDuration = sign.GetObject();
    view.adsDurationText = Kit::Label(sign.GetObject(), "adsDurationText", Kit::Plain(28, Kit::PaleGold));
}

}  // namespace

BottomUIMenu& BuildBottomBar(Object& bar) {
    auto& view = bar.Add<BottomUIView>();
    // Comes first because the lines below read the shop's entry from the list that this call
    // fills.
    view.tabbedSelectionView = AddTabs(bar);
    TabbedSelectionItemView& shopTab = *view.tabbedSelectionView->items[BottomUIMenu::ShopTab];
    view.storeIcon = shopTab.icon;
    AddBonusTime(view, shopTab.GetObject());

    auto& menu = bar.Add<BottomUIMenu>();
    menu.view = view;
    // The four panel tabs have a flag each; the home tab is given none.
    menu.unlockUpgradeMenu = SharedAssets::Flag("unlockMenuUpgrade");
    menu.unlockStatisticMenu = SharedAssets::Flag("unlockMenuStatistic");
    menu.unlockShopMenu = SharedAssets::Flag("unlockMenuShop");
    menu.unlockRebuildMenu = SharedAssets::Flag("unlockMenuRebuild");
    return menu;
}

}  // namespace Tarnvale::Hollowmere::UI
