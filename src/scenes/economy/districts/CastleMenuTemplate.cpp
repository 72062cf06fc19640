/*
 * Builds the castle menu: a popup with a greeting, a scrolling table of one row per
 * DistrictConfig, and a footer with the purse and the button for the buy amount. A row reuses the
 * district cards and lays a claim button over them. BuildCastleMenu creates the table and its rows
 * first, then adds the CastleMenu and stores the parts in its fields.
 */
#include "engine/animation/Animator.h"
#include "game/economy/displays/CoinsDisplay.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/economy/districts/views/CastleMenu.h"
#include "game/economy/districts/views/DistrictClaimTextEffect.h"
#include "game/economy/districts/views/DistrictTableView.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/root/Configurations.h"
#include "scenes/economy/districts/DistrictCards.h"
#include "scenes/economy/districts/DistrictClaim.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// It also leaves room for the bubble of the first district's mayor.
void AddGreeting(Object& list) {
    Object& greeting = Kit::Group(list, "greeting", Kit::Sized(CardSize.x, 250));
    Kit::Picture(greeting, "king", "Characters/king/proud", Kit::At(20, 0, 220, 250));
    Kit::Label(greeting, "words", Kit::Prose(38, Kit::Ink, TextAlign::Left), Kit::At(270, 20, 560, 210),
               Term("CastleMenu/Greeting"));
}

DistrictView& BuildRow(Object& list, const DistrictConfig& config) {
    Object& row = Kit::Group(list, config.Id, Kit::Sized(CardSize.x, CardSize.y));
    // The empty box lets the cards fill the row, which already has their size.
    DistrictView& view = BuildDistrictCards(row, config, {});
    // BuildClaim takes the text effect, so the effect is built first. The claim has the left edge
    // and the width of the card's cycle bar and covers it in height: 48 to 136 over 58 to 118.
    DistrictClaimTextEffect& earnings = BuildClaimTextEffect(row, Kit::At(160, 54, 266, 80));
    view.claim = BuildClaim(row, Kit::At(160, 48, 266, 88), earnings);
    Object& face = Kit::Face(*view.claim->claimButton);
    Object& tag = Kit::Surface(face, "tag", "Kit/button_green", Kit::At(Anchor::Right, {0, 4}, {176, 72})).GetObject();
    Kit::Label(tag, "label", Kit::Loud(32), Kit::Inside({12, 2, 12, 12}), Term("Collect"));
    Kit::Pulse(tag, 1.04f);
    return view;
}

// Shows off the whole list, down and up again. It runs only when a tutorial asks for it.
Animator& BuildTour(Object& root, ScrollView& scroll) {
    // The tween runs from where the list stands to position 0, its lower end, in 0.9 seconds. Two
    // yoyo loops make one trip there and one back, 1.8 seconds together. Both lambdas keep a
    // reference to the scroll view, so it must live as long as the animator plays.
    Tween down = TweenTo([&scroll] { return scroll.NormalizedPosition(); },
                         [&scroll](float position) { scroll.SetNormalizedPosition(position); }, 0, 0.9f);
    auto& animator = root.Add<Animator>();
    animator.AddState("Tour").Plays(down.Eased(Ease::InOutSine).Loops(2, Loop::Yoyo));
    animator.SetEnabled(false);
    return animator;
}

// The menu covers the top bar's own.
void AddPurse(Object& footer) {
    Object& well = Kit::Surface(footer, "purse", Kit::Surfaces::Well, Kit::Sized(520, 108)).GetObject();
    Kit::Amount(well, "purseText", "Icons/coin", Kit::Loud(54), Kit::Inside({24, 0, 24, 0}))
        .GetObject()
        .Add<CoinsDisplay>();
}

// The MultiplierView sits on the button's own object. The caption is fixed, while the text below
// it is handed to the view.
MultiplierView& BuildMultiplier(Object& footer) {
    Button& button = Kit::BlankButton(footer, "multiplierView", Kit::Quiet, Kit::Sized(260, 120));
    Kit::Label(Kit::Face(button), "caption", Kit::Loud(28), Kit::At(14, 8, 232, 40), Term("BuyAmount"));
    auto& view = button.GetObject().Add<MultiplierView>();
    view.button = button;
    view.multiplierText = Kit::TermLabel(Kit::Face(button), "multiplierText", Kit::Loud(48), Kit::At(14, 38, 232, 64));
    return view;
}

void BuildCastleMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("CastleMenu/Title"), .height = 1620, .width = 1000});
    Object& list = Kit::ScrollList(popup.body, "table", Kit::Tall(0), 10);
    Kit::Stretch(*list.Parent());
    AddGreeting(list);
    auto& table = list.Add<DistrictTableView>();
    table.upgradeSfx = "effect_level_up";
    // The rows follow the order of the configuration array, and the table gets one entry for each.
    for (const auto& config : Configurations::GetArray<DistrictConfig>())
        table.items.emplace_back(BuildRow(list, config));

    AddPurse(popup.footer);

    auto& menu = Kit::AddMenu<CastleMenu>(root);
    menu.destroyOnClose = true;  // or its rows would follow their districts unseen
    menu.table = table;
    menu.multiplierView = BuildMultiplier(popup.footer);
    menu.closeButton = Kit::CloseButton(popup.window);
    // The ScrollView is on the list's parent, the same object that was stretched over the body
    // above.
    menu.animator = BuildTour(root, list.Parent()->Get<ScrollView>());
}

}  // namespace

void RegisterCastleMenu() {
    Templates::Register<CastleMenu>(BuildCastleMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
