/*
 * Fills the top bar of the main screen with the chapter dial, coins, gems, settings button and
 * mission panel. The parts are made first and noted in one TopUIView on the bar, then the view
 * gets its shared unlock flags, and last a TopUIMenu is added and given the view.
 * BuildMissionPanel writes into the same view, so it runs before that handover.
 */
#include "game/economy/displays/CoinsDisplay.h"
#include "game/economy/displays/IncomePerSecView.h"
#include "game/hud/TopUIMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Refusals.h"
#include "scenes/main/Hud.h"
#include "scenes/progression/ChapterWidget.h"
#include "scenes/progression/Missions.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The places run left to right with narrow gaps: coins end at 184 + 446 = 630, gems span 652 to
// 922, and settings start at 942. Widening one means moving those to its right.
constexpr Kit::Box CoinsPlace = Kit::At(184, 24, 446, 128);
constexpr Kit::Box GemsPlace = Kit::At(652, 38, 270, 100);
constexpr Kit::Box SettingsPlace = Kit::At(942, 28, 120, 120);

Object& AddCoins(Object& bar) {
    Object& coins = Kit::Group(bar, "coinsObject", CoinsPlace);
    Kit::PopIn(coins);
    Image& well = Kit::Surface(coins, "well", "Kit/purse", Kit::Inside({20, 0, 0, 0}));
    well.blocksTaps = true;
    Kit::Picture(coins, "icon", "Icons/coin", Kit::At(Anchor::Left, {-6, 0}, {136, 136}));

    Kit::Label(coins, "coinsText", Kit::Loud(58), Kit::At(132, 6, 284, 76)).GetObject().Add<CoinsDisplay>();
    Text& income = Kit::Label(coins, "incomeText", Kit::Plain(30, Kit::PaleGold), Kit::At(132, 76, 284, 40));
    income.GetObject().Add<IncomePerSecView>();
    return coins;
}

// Once the shop is open, the whole display leads there.
void AddGems(Object& bar, TopUIView& view) {
    Object& gems = Kit::Group(bar, "gemsObject", GemsPlace);
    Kit::PopIn(gems);
    auto& button = Kit::BareButton(gems, "buyGemButton");
    Object& face = Kit::Face(button);
    // The purse art is scaled to the height of its well, here 100 / 128 = 0.78. The coins' well is
    // 128 high and needs no scale.
    Kit::Surface(face, "well", "Kit/purse", Kit::Inside({24, 0, 0, 0})).detailScale = GemsPlace.size.y / 128;
    Kit::Picture(face, "icon", "Icons/gem", Kit::At(Anchor::Left, {-8, 2}, {116, 116}));
    Image& plus = Kit::Picture(face, "plus", "Icons/plus", Kit::At(Anchor::BottomLeft, {56, 14}, {54, 54}));
    // The captured references hold as long as the listener does: it ends with the button, and the
    // plus is a part of that button's face.
    SharedAssets::Flag("unlockMenuShop").AddListener(button.UntilDestroyed(), [&button, &plus](bool unlocked) {
        button.interactable.Set(unlocked);
        plus.SetActive(unlocked);
    });

    const Kit::Box below = Kit::At(Anchor::Bottom, {0, 150}, {500, 132});
    Kit::ExplainWhenRefused(button, Term("Locked/gems"), below).Child("tail").SetActive(false);

    view.gemsObject = gems;
    view.buyGemButton = button;
    view.gemsView = Kit::Label(face, "gemsView", Kit::Loud(48), Kit::Inside({106, 12, 22, 18}));
}

}  // namespace

TopUIMenu& BuildTopBar(Object& bar) {
    auto& view = bar.Add<TopUIView>();
    view.playerLevelView = AddChapterWidget(bar);
    view.coinsObject = AddCoins(bar);
    AddGems(bar, view);
    view.settingButton = Kit::RoundButton(bar, "settingButton", "Icons/settings", SettingsPlace);
    BuildMissionPanel(view);

    // The gem display has two flags. This group's unlockGems goes to the view, while the button
    // listens to unlockMenuShop, so gems can be on show before they lead to the shop.
    view.isCoinsUnlocked = SharedAssets::Flag("unlockCoins");
    view.isGemsUnlocked = SharedAssets::Flag("unlockGems");
    view.isSettingsUnlocked = SharedAssets::Flag("unlockSettings");
    view.isProgressionUnlocked = SharedAssets::Flag("unlockPlayerLevel");

    auto& menu = bar.Add<TopUIMenu>();
    menu.topUIView = view;
    return menu;
}

}  // namespace Tarnvale::Hollowmere::UI
