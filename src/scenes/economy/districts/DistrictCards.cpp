/*
 * Builds the cards that stand for a district: one with the offer to build it, one with its level,
 * cycle and upgrade button. BuildDistrictCards gives both the same box, builds the mayor's
 * portrait into the second, and stores the three sub-views in a DistrictView. The helpers create
 * parts and put them into a view's fields. Movement is set up here too: the offer's glow follows
 * the animator's CanBuy, the stripes run when shown, and the plus signs answer a click.
 */
#include "scenes/economy/districts/DistrictCards.h"

#include "engine/animation/Animator.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/economy/districts/views/DistrictBuyView.h"
#include "game/economy/districts/views/DistrictItemMayorView.h"
#include "game/economy/districts/views/DistrictItemView.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/ui/effects/ButtonExtension.h"
#include "game/variables/SharedAssets.h"
#include "scenes/economy/UpgradeTexts.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The name above the cycle, and the level beside the milestone bar below it.
constexpr Kit::Box PortraitBox = Kit::At(16, 18, 136, 136);
constexpr Kit::Box CycleBox = Kit::At(160, 58, 266, 60);
// Both buttons end at 664, which is 16 short of the card's 680: 434 + 230 and 458 + 206. The cycle
// ends at 426 and so leaves 8 before the upgrade button.
constexpr Kit::Box ButtonBox = Kit::At(434, 18, 230, 138);
constexpr Kit::Box BuildButtonBox = Kit::At(458, 18, 206, 138);  // a price to build is one of a few round numbers

// The card lights up and its button beckons as soon as the coins suffice.
Animator& AnimateOffer(Object& card, Object& button, Object& highlight) {
    auto& animator = card.Add<Animator>();
    // The two states hand over to each other on CanBuy. The pulse of the offer has no end and can
    // be cut off at a scale of up to 1.07, so this state brings the button back to 1.
    animator.AddState("OutOfReach")
        .Plays(ScaleTo(button, 1, 0.1f))
        .At(0, [&highlight] { highlight.SetActive(false); })
        .When("CanBuy", true, "Affordable");
    animator.AddState("Affordable")
        .Plays(ScaleTo(button, 1.07f, 0.5f).Eased(Ease::InOutSine).Loops(Endless, Loop::Yoyo))
        .At(0, [&highlight] { highlight.SetActive(true); })
        .When("CanBuy", false, "OutOfReach");
    return animator;
}

DistrictBuyView& BuildBuyCard(Object& parent, const DistrictConfig& config, Kit::Box box) {
    Object& card = Kit::Surface(parent, "buy", Kit::Surfaces::Card, box).GetObject();
    // Created before the other parts of the card, so that it is drawn beneath them.
    Object& highlight = Kit::Surface(card, "highlight", "Kit/card_gold").GetObject();
    auto& view = card.Add<DistrictBuyView>();
    view.icon = Kit::Picture(card, "icon", "", PortraitBox);
    view.districtName =
        Kit::TermLabel(card, "districtName", Kit::Loud(44, Colors::White, TextAlign::Left), Kit::At(164, 8, 284, 54));
    Kit::Label(card, "blurb", Kit::Prose(28, Kit::Ink, TextAlign::Left), Kit::At(166, 60, 284, 112),
               Term("DistrictBlurb/" + config.Id));
    const auto buy =
        Kit::PriceButton(card, "buyButton", "priceText", Term("District/Build"), "Icons/coin", BuildButtonBox);
    view.buyButton = buy.button;
    view.priceText = buy.price;
    // As a child of the highlight, the twinkle is switched on and off with it.
    Kit::Effect(highlight, "twinkle", Kit::Twinkle(CardSize));
    view.anim = AnimateOffer(card, buy.button.GetObject(), highlight);
    return view;
}

void AddHireBubble(DistrictItemMayorView& view, const DistrictConfig& config) {
    // The box is relative to the portrait's group: from -280, a height of 264 ends at -16, so the
    // bubble keeps 16 above the portrait.
    Object& bubble = Kit::Bubble(view.GetObject(), "mayorBuy", Kit::At(-14, -280, 440, 264), -138);
    Kit::Label(bubble, "mayorName", Kit::Plain(36), Kit::At(24, 18, 392, 46), Term("MayorName/" + config.MayorId));
    Kit::Label(bubble, "promise", Kit::Plain(28, Kit::FadedInk), Kit::At(24, 62, 392, 38), Term("Mayor/Promise"));
    const auto hire = Kit::PriceButton(bubble, "mayorBuyButton", "mayorPrice", Term("Mayor/Hire"), "Icons/coin",
                                       Kit::At(70, 106, 300, 128));
    view.mayorBuy = bubble;
    view.mayorBuyButton = hire.button;
    view.mayorPrice = hire.price;
}

DistrictItemMayorView& BuildMayorCard(Object& card, const DistrictConfig& config) {
    Object& object = Kit::Group(card, "mayorItem", PortraitBox);
    auto& view = object.Add<DistrictItemMayorView>();
    view.unlockMayorBuy = SharedAssets::Flag("unlockMayorBuy");
    view.mayorButton = Kit::BareButton(object, "mayorButton");
    view.mayorPortrait = Kit::Picture(Kit::Face(*view.mayorButton), "mayorPortrait", "");
    view.cardTransform = view.mayorPortrait->GetObject();
    view.notification =
        Kit::Tag(object, "notification", Term("Mayor/Ready"), Kit::At(Anchor::Bottom, {0, 10}, {128, 54}));
    AddHireBubble(view, config);
    return view;
}

void AddLevel(DistrictItemView& view) {
    Object& card = view.GetObject();
    Object& level = Kit::Row(card, "level", Kit::At(164, 120, 136, 44), 8);
    auto& layout = level.Get<RowLayout>();
    // The row sets the widths of its parts, so the number stands right after the caption, however
    // long the translated word is.
    layout.controlsWidth = true;
    layout.alignment.x = 0;
    Kit::Label(level, "caption", Kit::Plain(28, Kit::FadedInk), {}, Term("District/Level"));
    view.levelText = Kit::Label(level, "levelText", Kit::Plain(36));

    const auto thinBar = [](Object& parent, std::string name, Color color, Kit::Box box) -> Image& {
        Image& bar = Kit::Surface(parent, std::move(name), Kit::Surfaces::Rounded, box);
        bar.color = color;
        bar.detailScale = 0.28f;
        return bar;
    };
    Image& track = thinBar(card, "barMilestoneTrack", Kit::Sand, Kit::At(306, 134, 116, 18));
    // The empty box makes the fill as large as its track. The view gets the fill alone, and the
    // track stays behind it unchanged.
    view.barMilestone = thinBar(track.GetObject(), "barMilestone", Color::Hex(0x4f7fd0), {});
}

Object& BuildBarbershop(Object& card) {
    Object& barbershop = Kit::Group(card, "barbershop", CycleBox);
    Image& bar = Kit::Bar(barbershop, "fullBar", Kit::BarColor::Gold, {});
    Image& stripes = Kit::Surface(bar.GetObject(), "stripes", "Kit/bar_stripes", Kit::Inside({18, 1, 18, 1}));
    stripes.tiled = true;
    Kit::WhenShown(barbershop, [&stripes] {
        // Each showing starts again from 1, since an earlier loop may have stopped midway. The
        // stripes repeat, so an offset of 1 looks the same as 0, and the jump between two loops is
        // not seen.
        stripes.textureOffset.x = 1;
        return TweenTo(stripes.textureOffset.x, 0, 0.4f).Eased(Ease::Linear).Loops(Endless);
    });
    return barbershop;
}

// The timer and the barbershop are separate objects in the same box, so that one can be shown in
// place of the other. The profit text hangs on the card and in neither of them, so hiding one does
// not hide it.
void AddCycle(DistrictItemView& view) {
    Object& card = view.GetObject();
    Object& time = Kit::Group(card, "districtTime", CycleBox);
    view.districtTime = time;
    view.barProgress = Kit::Bar(time, "barProgress", Kit::BarColor::Gold, {});
    view.timerText =
        Kit::Label(time, "timerText", Kit::Loud(28, Colors::White, TextAlign::Right), Kit::Inside({180, 0, 16, 2}));
    view.barbershop = BuildBarbershop(card);
    view.profitText =
        Kit::Label(card, "profitText", Kit::Loud(36, Colors::White, TextAlign::Left), Kit::At(178, 58, 176, 58));
}

DistrictItemView& BuildItemCard(Object& parent, Kit::Box box) {
    Object& card = Kit::Surface(parent, "item", Kit::Surfaces::Card, box).GetObject();
    auto& view = card.Add<DistrictItemView>();
    view.districtName =
        Kit::TermLabel(card, "districtName", Kit::Plain(36, Kit::Ink, TextAlign::Left), Kit::At(164, 10, 262, 46));
    AddLevel(view);
    AddCycle(view);

    const auto upgrade = Kit::PriceButton(card, "upgradeButton", "priceText", {}, "Icons/coin", ButtonBox);
    upgrade.button.GetObject().Get<ButtonExtension>().clickedSfxName = "effect_level_up";
    // The caption made by PriceButton is renamed after the field that holds it, like the other
    // parts of the card.
    upgrade.caption.GetObject().name = "buyMultiplierText";
    view.upgradeButton = upgrade.button;
    view.buyMultiplierText = upgrade.caption;
    view.priceText = upgrade.price;

    auto& texts = AddUpgradeTexts(card, Kit::At(Anchor::TopRight, {-138, -6}, {}));
    // The lambda keeps a reference to the upgrade texts, so the subscription is bound to their
    // life and not to the button's.
    upgrade.button.OnClick().Subscribe(texts.UntilDestroyed(), [&texts] { texts.ShowUpgradeText(); });
    return view;
}

}  // namespace

DistrictView& BuildDistrictCards(Object& district, const DistrictConfig& config, Kit::Box box) {
    auto& view = district.Add<DistrictView>();
    view.unlockBuyView = SharedAssets::Flag("unlockBuyView");
    view.buy = BuildBuyCard(district, config, box);
    view.item = BuildItemCard(district, box);
    // The mayor's card becomes a child of the item card, so the item card has to be built before
    // it.
    view.mayorItem = BuildMayorCard(view.item->GetObject(), config);
    // The item view gets the mayor's own button and portrait, not copies, so both views act on the
    // same objects.
    view.item->mayorButton = *view.mayorItem->mayorButton;
    view.item->portrait = *view.mayorItem->mayorPortrait;
    return view;
}

}  // namespace Tarnvale::Hollowmere::UI
