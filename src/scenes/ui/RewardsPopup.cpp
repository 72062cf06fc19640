/*
 * Builds the rewards popup and the rows that it lists, and registers both as templates. One table,
 * `RowKinds`, drives the work: the menu builder writes each kind's name into a field of the view,
 * and registration uses the same name as the key of that row's template. A name in the view
 * therefore always has a builder behind it. The popup's window follows the view's row count for as
 * long as the root lives.
 */
#include <algorithm>

#include "game/progression/timewarp/TimewarpGameRewardItemView.h"
#include "game/ui/audio/SFXPlayer.h"
#include "game/ui/rewards/BaseGameRewardsItemView.h"
#include "game/ui/rewards/GameRewardsMenu.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr float RowHeight = 164;
constexpr float RowSpacing = 16;
constexpr float HeightWithoutRows = 640;
constexpr int MostRowsInView = 5;

struct RowKind {
    // The member of the view that receives `name`, kept as a pointer to member so that one loop
    // can fill them all.
    std::string GameRewardsView::*field;
    const char* name;
    const char* icon;
    Color color;
    // A plain function pointer carries no state, so the builder is handed its own table entry.
    void (*build)(Object& root, const RowKind& kind);
};

// `View` needs the members `titleText` and `amountText`. The view is returned so that a builder
// can add to the row or move what is here.
template <class View>
View& AddRow(Object& root, const RowKind& kind) {
    root.Place(Anchor::AlongMiddle, {}, {0, RowHeight});
    root.Add<Image>(Kit::Surfaces::GoldRow);
    Kit::Picture(root, "icon", kind.icon, Kit::At(Anchor::Left, {28, -4}, {124, 124}));

    auto& view = root.Add<View>();
    view.titleText =
        Kit::Label(root, "titleText", Kit::Plain(36, Kit::Ink, TextAlign::Left), Kit::At(184, 16, 540, 48));
    view.amountText =
        Kit::Label(root, "amountText", Kit::Loud(64, kind.color, TextAlign::Left), Kit::At(180, 60, 540, 84));
    return view;
}

void BuildPlainRow(Object& root, const RowKind& kind) {
    AddRow<BaseGameRewardsItemView>(root, kind);
}

void BuildTimewarpRow(Object& root, const RowKind& kind) {
    auto& view = AddRow<TimewarpGameRewardItemView>(root, kind);
    // Finds the picture by the name that `AddRow` gave it, so the row must be built first and the
    // two names must agree.
    view.icon = root.Child("icon").Get<Image>();
}

void BuildArmyRow(Object& root, const RowKind& kind) {
    auto& view = AddRow<ArmyAdsGameRewardItemView>(root, kind);
    // Makes room for a third line: the title now spans 8 to 54, the amount 48 to 114 and the time
    // 110 to 148, within the row's height of 164.
    view.titleText->GetObject().Place({184, 8, 540, 46});
    view.amountText->GetObject().Place({180, 48, 540, 66});
    view.amountText->SetFontSize(52);
    view.punchTimeText =
        Kit::Label(root, "punchTimeText", Kit::Plain(28, Kit::FadedInk, TextAlign::Left), Kit::At(184, 110, 540, 38));
}

constexpr RowKind RowKinds[] = {
    {&GameRewardsView::coinTemplate, "CoinReward", "Icons/coins", Kit::Gold, BuildPlainRow},
    {&GameRewardsView::gemTemplate, "GemReward", "Icons/gems", Kit::Pink, BuildPlainRow},
    {&GameRewardsView::timewarpTemplate, "TimewarpReward", "Icons/hourglass", Colors::White, BuildTimewarpRow},
    {&GameRewardsView::adsSkipTemplate, "AdsSkipReward", "Icons/ticket", Colors::White, BuildPlainRow},
    {&GameRewardsView::armyTemplate, "ArmyReward", "Icons/coins", Kit::Gold, BuildArmyRow},
    {&GameRewardsView::batTemplate, "BatReward", "Icons/bat", Kit::Violet, BuildPlainRow},
    {&GameRewardsView::permMultiplierTemplate, "MultiplierReward", "Icons/profit", Kit::Leaf, BuildPlainRow},
};

void AddGift(Object& body) {
    Object& stage = Kit::Group(body, "stage", Kit::Tall(250));
    Kit::Glory(stage, Kit::Sized(320, 320));
    Kit::Bob(Kit::Picture(stage, "gift", "Icons/gift", Kit::Sized(180, 180)).GetObject(), 8);
    Kit::Effect(stage, "sparks", Kit::Twinkle({460, 200}));
}

void BuildGameRewardsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Rewards/Title")});
    root.Add<SFXPlayer>().onEnable = "effect_reward";
    AddGift(popup.body);

    auto& view = root.Add<GameRewardsView>();
    view.itemParent = Kit::ScrollList(popup.body, "itemParent", Kit::Tall(0), RowSpacing);
    Kit::Stretch(*view.itemParent->Parent());
    view.closeButton = Kit::Button(popup.footer, "closeButton", Term("Splendid"), Kit::Confirm);
    // `kind.field` is read first, and `.*` then applies it to the view.
    for (const RowKind& kind : RowKinds) view.*kind.field = kind.name;

    // Beyond the most, half a row shows that the list goes on.
    view.RowCount().Subscribe(root.UntilDestroyed(), [&window = popup.window](int count) {
        // Three rows give 640 + 3 * 180 = 1180. From six rows on the count is cut to 5.5, and the
        // height stays at 640 + 990 = 1630.
        const float rows = std::min(static_cast<float>(count), MostRowsInView + 0.5f);
        window.size.y = HeightWithoutRows + rows * (RowHeight + RowSpacing);
    });

    Kit::AddMenu<GameRewardsMenu>(root).view = view;
}

}  // namespace

void RegisterRewardsPopup() {
    Templates::Register<GameRewardsMenu>(BuildGameRewardsMenu);
    for (const RowKind& kind : RowKinds) {
        // Capturing by reference is sound because `RowKinds` has static storage and outlives the
        // registered builder.
        Templates::Register(kind.name, [&kind](Object& root) { kind.build(root, kind); });
    }
}

}  // namespace Tarnvale::Hollowmere::UI
