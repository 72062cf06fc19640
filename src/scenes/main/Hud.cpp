/*
 * Assembles the HUD: the side area, the top bar, the bottom bar and the notification badges. The
 * bars are built first, since the badges hang on the bottom bar's tabs and the remaining wiring
 * reaches into both bars: the gem button opens the shop tab, and the particles get the coin and
 * gem icons as targets. What it returns includes two button columns that the main scene fills
 * afterwards.
 */
#include "scenes/main/Hud.h"

#include "game/devtools/DeveloperMode.h"
#include "game/features/shop/ShopNotification.h"
#include "game/hud/HUDNotification.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/SidesUIMenu.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/ui/Layers.h"
#include "game/ui/effects/HUDParticle.h"
#include "scenes/devtools/DeveloperOptions.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/profile/ProfilePages.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Up in the haze, where it hides no card that is in use.
MultiplierView& AddMultiplierButton(Object& sides) {
    const Kit::Box box = Kit::At(Anchor::TopRight, {-10, Kit::TopBarHeight - 12}, {140, 116});
    auto& button = Kit::BlankButton(sides, "multiplierView", Kit::Quiet, box);
    Kit::PopIn(button.GetObject());
    Kit::Label(Kit::Face(button), "caption", Kit::Loud(28), Kit::At(12, 6, 116, 40), Term("BuyAmount"));

    auto& view = button.GetObject().Add<MultiplierView>();
    view.button = button;
    view.multiplierText = Kit::TermLabel(Kit::Face(button), "multiplierText", Kit::Loud(44), Kit::At(12, 38, 116, 60));
    return view;
}

SidesUIMenu& BuildSides(Object& sides) {
    auto& view = sides.Add<SidesUIView>();
    view.multiplierView = AddMultiplierButton(sides);
    view.unlockMultiplier = SharedAssets::Flag("unlockMultiplier");

    auto& menu = sides.Add<SidesUIMenu>();
    menu.sidesUIView = view;
    return menu;
}

Object& AddButtonColumn(Object& sides, std::string name, Anchor corner, float x) {
    constexpr float Spacing = 30;
    // Room for five buttons, with a gap counted for each: 5 * (124 + 30) = 770.
    const Vec2 size{SideButtonSize.x, SideButtonsPerColumn * (SideButtonSize.y + Spacing)};
    // Starts 20 below the mission panel, at 216 + 140 + 20 = 376, so the two follow each other if
    // the panel's place changes.
    const Kit::Box box = Kit::At(corner, {x, MissionPanelPlace.Bottom() + 20}, size);
    Object& column = Kit::Column(sides, std::move(name), box, Spacing);
    // Keeps the buttons at the top when fewer than five are shown.
    column.Get<ColumnLayout>().alignment.y = 0;
    return column;
}

template <class View>
View& AddTabBadge(TabbedSelectionItemView& tab, std::string name) {
    // The badge hangs on the icon, so it goes where the icon goes. Its view sits on a separate
    // child of the tab, not on the badge itself, which starts inactive.
    Object& badge = Kit::Badge(*tab.icon, "notifItem", {26, -14});
    badge.SetActive(false);
    auto& view = tab.GetObject().AddChild(std::move(name)).Add<View>();
    view.notifItem = badge;
    return view;
}

HUDNotification& BuildBadges(Object& object, TabbedSelectionView& tabs) {
    // These indices refer to the list made in `AddTabs`. Moving a tab there without its constant
    // would put the badge on the wrong tab.
    TabbedSelectionItemView& profileTab = *tabs.items[BottomUIMenu::ProfileTab];
    AddAchievementBadge(profileTab.GetObject(), Kit::Badge(*profileTab.icon, "notifItem", {26, -14}));
    AddTabBadge<ShopNotification>(*tabs.items[BottomUIMenu::ShopTab], "shopNotification");
    AddSpecialOfferBadge(tabs.items[BottomUIMenu::ShopTab]->GetObject(), *tabs.items[BottomUIMenu::ShopTab]->icon);

    auto& badges = object.Add<HUDNotification>();
    TabbedSelectionItemView& offeringTab = *tabs.items[BottomUIMenu::OfferingTab];
    badges.rebuildView = AddTabBadge<RebuildNotificationView>(offeringTab, "rebuildView");
    badges.rebuildView->tabbedSelectionItemView = offeringTab;
    badges.upgradeSection =
        AddTabBadge<CascadedNotificationView>(*tabs.items[BottomUIMenu::UpgradesTab], "upgradeSection");

    // No mayor badge: it would lead the player to a panel where no mayor is hired.
    badges.upgradeSection_upgradeMock = object.Add<UpgradeNotificationView>();
    badges.upgradeSection_upgradeMock->unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
    badges.upgradeSection_heirloomMock = object.Add<HeirloomUpgradeNotificationView>();
    // One badge on the upgrades tab stands for both views, which get no badge of their own here.
    // They must exist before this list is made.
    badges.upgradeSection->notifications = {badges.upgradeSection_upgradeMock, badges.upgradeSection_heirloomMock};
    return badges;
}

}  // namespace

HudParts BuildHud(Object& root, HUDParticle& particles) {
    Object& sides = root.AddChild("sidesUI");
    sides.layer = Layers::SideButtons;
    // The map fades into the sky before it reaches the top bar.
    Kit::Surface(sides, "haze", "Kit/haze", Kit::At(Anchor::AlongTop, {}, {0, 270}));

    auto& hud = root.Add<MainMenuHUD>();
    // `BuildSides` has to run before the main scene attaches the feedback toast, which it does
    // through `sidesUI`.
    hud.sidesUI = BuildSides(sides);
    if (DeveloperMode::IsOn()) AddDeveloperButton(sides);
    hud.topUI = BuildTopBar(root.AddChild("topUI"));
    hud.bottomUI = BuildBottomBar(root.AddChild("bottomUI"));

    TopUIView& top = *hud.topUI->topUIView;
    TabbedSelectionView& tabs = *hud.bottomUI->view->tabbedSelectionView;
    hud.hudNotification = BuildBadges(root.AddChild("hudNotification"), tabs);
    // Goes through the tab's own click handling, so the bar's selection changes as if the shop tab
    // had been tapped. The handler holds `tabs` by reference, hence it is bound to the lifetime of
    // `tabs` and not to that of the button.
    top.buyGemButton->OnClick().Subscribe(tabs.UntilDestroyed(),
                                          [&tabs] { tabs.OnItemClicked(BottomUIMenu::ShopTab); });
    // Relies on the top bar naming these children "icon"; renaming them there breaks the lookup.
    particles.coinTarget = top.coinsObject->Child("icon");
    particles.gemTarget = top.gemsObject->Child("icon");

    // The offsets have opposite signs because both move the column inwards from its own edge.
    return {hud, AddButtonColumn(sides, "leftButtons", Anchor::TopLeft, 14),
            AddButtonColumn(sides, "rightButtons", Anchor::TopRight, -14)};
}

}  // namespace Tarnvale::Hollowmere::UI
