/*
 * Builds one plot per configured district and gathers them in the table that the HUD refers to.
 * For each plot the building comes first, then the cards, whose view becomes the hub that the
 * mayor, earnings, tooltip and milestone banner are attached to. The index of a district picks its
 * rectangles from MapGeometry and decides on which side of the building the loose parts go.
 * Rectangles for the building and the card are used as they are for children of the plot, so they
 * count from the plot's corner and not from the map's.
 */
#include "scenes/economy/districts/DistrictPlots.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/economy/districts/views/DistrictBuildingView.h"
#include "game/economy/districts/views/DistrictClaimTextEffect.h"
#include "game/economy/districts/views/DistrictClaimTooltip.h"
#include "game/economy/districts/views/DistrictClaimView.h"
#include "game/economy/districts/views/DistrictTableView.h"
#include "game/economy/districts/views/DistrictTooltipView.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/progression/seasons/TimeLimitedAction.h"
#include "game/root/Configurations.h"
#include "game/ui/effects/ButtonExtension.h"
#include "scenes/economy/districts/DistrictCards.h"
#include "scenes/economy/districts/DistrictClaim.h"
#include "scenes/economy/districts/DistrictMayor.h"
#include "scenes/economy/milestones/MilestoneSignals.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MapGeometry.h"

// BuildPlot gives the map's card rectangles to BuildDistrictCards, so their width must agree with
// CardSize. A mismatch stops the build, but only card 0 is compared.
static_assert(Tarnvale::Hollowmere::UI::MapGeometry::Card(0).width == Tarnvale::Hollowmere::UI::CardSize.x);

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr Kit::Box BoxOf(Rect rect) {
    return Kit::At(rect.x, rect.y, rect.width, rect.height);
}

// A box on the side of the road that the building leaves free, `gap` away from the building.
Kit::Box Beside(int index, float gap, float y, Vec2 size) {
    // For a size 190 wide and a gap of 10, a left-standing building at x 100 and 300 wide puts the
    // box at 410. A right-standing one at x 500 puts it at 300, so that it ends at 490, again 10
    // away.
    const Rect building = MapGeometry::Building(index);
    const float x = MapGeometry::StandsLeft(index) ? building.x + building.width + gap : building.x - gap - size.x;
    return Kit::At(x, y, size.x, size.y);
}

DistrictBuildingView& BuildBuilding(Object& plot, int index) {
    Object& object = Kit::Group(plot, "building", BoxOf(MapGeometry::Building(index))).SetPivot({0.5f, 0.9f});
    Button& button = Kit::BareButton(object, "collectButton");
    button.GetObject().Get<ButtonExtension>().clickedSfxName = "effect_coin";
    Object& face = Kit::Face(button).SetPivot({0.5f, 0.9f});

    auto& view = object.Add<DistrictBuildingView>();
    view.collectButton = button;
    view.skeletonView = face.Add<Skeleton>();
    view.lantern = Kit::Group(object, "lantern", Kit::At(0, 60, 120, 140));
    view.lantern->Add<Skeleton>("Scenery/lantern", "idle");
    // Starts hidden; the handler below calls ActivateLantern when the time-limited action fires.
    // That handler holds the view by reference, which is why its subscription is bound to the
    // view's lifetime.
    view.lantern->SetActive(false);
    object.Add<TimeLimitedAction>().onAction.Subscribe(view.UntilDestroyed(), [&view] { view.ActivateLantern(); });
    view.constructParticle = Kit::Effect(object, "constructParticle", Kit::Dust(440), Kit::Inside({0, 240, 0, 0}));
    view.automateParticle = Kit::Effect(object, "automateParticle", Kit::Sparkle());
    return view;
}

DistrictClaimView& BuildCoinBubble(Object& plot, int index, DistrictClaimTextEffect& textEffect) {
    DistrictClaimView& view = BuildClaim(plot, Beside(index, 10, 160, {190, 190}), textEffect);
    Object& bubble = Kit::Face(*view.claimButton).AddChild("bubble");
    Kit::Bob(bubble);
    Kit::Picture(bubble, "glow", "Effects/glow", Kit::Sized(290, 290)).color = Kit::PaleGold;
    // Only the balloon is mirrored, to suit the side it stands on. The coin and the glow are its
    // siblings and keep their direction.
    Kit::Picture(bubble, "balloon", "Kit/coin_bubble").GetObject().scale.x = MapGeometry::StandsLeft(index) ? -1 : 1;
    Kit::Picture(bubble, "coin", "Icons/coin", Kit::Sized(108, 108));

    Object& hint = Kit::Bubble(view.GetObject(), "claimTooltip", Kit::At(Anchor::Top, {0, -100}, {280, 92}));
    Kit::Label(hint, "hint", Kit::Plain(32), Kit::Inside({16, 6, 16, 14}), Term("Tooltip/collect"));
    Kit::PopIn(hint);
    auto& tooltip = hint.Add<DistrictClaimTooltip>();
    tooltip.claimView = view;
    tooltip.delay = 4;
    return view;
}

DistrictTooltipView& BuildTooltip(Object& plot, int index) {
    constexpr float Width = 500;
    const Rect building = MapGeometry::Building(index);
    const float x = MapGeometry::InLane(building.Center().x - Width / 2, Width);
    // The box starts 104 above the card and is 92 high, which leaves 12 free between its lower
    // edge and the card.
    const Kit::Box clearOfTheCoin = Kit::At(x, MapGeometry::Card(index).y - 104, Width, 92);
    Object& object = Kit::Group(plot, "tooltip", clearOfTheCoin);
    Object& bubble = Kit::Bubble(object, "view", {});
    bubble.scale = {};

    // The animator sits on the outer object and scales only the bubble inside. "Hidden" gets to
    // zero at once, while "Hiding" takes 0.2 to shrink. Both triggers work from any state, so a
    // tooltip can be hidden while it is still growing.
    auto& animator = object.Add<Animator>();
    animator.AddState("Hidden").Plays(ScaleTo(bubble, 0, 0));
    animator.AddState("Shown").Plays(ScaleTo(bubble, 1, 0.3f).Eased(Ease::OutBack));
    animator.AddState("Hiding").Plays(ScaleTo(bubble, 0, 0.2f).Eased(Ease::InBack));
    animator.FromAnyState("show", "Shown");
    animator.FromAnyState("hide", "Hiding");

    auto& view = object.Add<DistrictTooltipView>();
    view.contentText = Kit::Label(bubble, "contentText", Kit::Plain(30), Kit::Inside({20, 6, 20, 14}));
    view.animator = animator;
    return view;
}

// The earnings of a mayor and those collected by hand share one rising text, so that they never cover each other.
void AddEarnings(DistrictView& view, int index) {
    Object& plot = view.GetObject();
    // Over the half of the roof away from the mayor, whose speech bubble leans over the other.
    constexpr float Width = 360;
    const Rect building = MapGeometry::Building(index);
    // The text lines up with the building's outer edge: with a right-standing building that ends
    // at 1000, it runs from 640 to 1000.
    const float x = MapGeometry::StandsLeft(index) ? building.x : building.Right() - Width;
    const Kit::Box overTheRoof = Kit::At(x, 150, Width, 80);
    view.item->particle = Kit::Effect(plot, "payoutParticle", Kit::CoinBurst(3), overTheRoof);
    // Must be set before the next line, which dereferences it to give the coin bubble the same
    // effect.
    view.item->textEffect = BuildClaimTextEffect(plot, overTheRoof);
    view.claim = BuildCoinBubble(plot, index, *view.item->textEffect);
}

void AddMayor(DistrictView& view, const DistrictConfig& config, int index) {
    Object& plot = view.GetObject();
    view.effect = BuildMayorEffect(plot, Beside(index, 0, 186, {220, 220}));
    // The speech bubble leans towards the road, clear of the side columns, whose buttons would cover its words.
    const Kit::Box place = Beside(index, 10, 166, {200, 260});
    // The bubble is centred on the figure, moved into the lane, and the distance it had to move is
    // kept. For a middle at 300 the bubble would start at 120; if InLane answers 160, the result
    // is 160 + 180 - 300 = 40, and if it answers 120, the result is 0.
    const float middle = place.offset.x + place.size.x / 2;
    const float towardsTheRoad =
        MapGeometry::InLane(middle - MayorBubbleWidth / 2, MayorBubbleWidth) + MayorBubbleWidth / 2 - middle;
    view.mayor = BuildMayorFigure(plot, config.MayorId, place, towardsTheRoad);
    view.mayor->mayorItemView = view.mayorItem;
    // Once the mayor is hired, a tap on the portrait counts as one on the figure.
    DistrictMayorView& mayor = *view.mayor;
    // The handler keeps a reference to the mayor's view, so it is dropped together with that view
    // and not with the button.
    view.mayorItem->mayorButton->OnRefused().Subscribe(mayor.UntilDestroyed(), [&mayor] { mayor.MayorClicked(); });
}

DistrictView& BuildPlot(Object& parent, const DistrictConfig& config, int index) {
    Object& plot = parent.AddChild(config.Id).Place(MapGeometry::Plot(index));
    DistrictBuildingView& building = BuildBuilding(plot, index);
    // Creates the view along with the `item` and `mayorItem` that AddMayor and AddEarnings
    // dereference, so it has to come before both. The building is made earlier and can only be
    // attached afterwards.
    DistrictView& view = BuildDistrictCards(plot, config, BoxOf(MapGeometry::Card(index)));
    view.building = building;
    AddMayor(view, config, index);
    AddEarnings(view, index);
    view.tooltip = BuildTooltip(plot, index);
    view.item->GetObject().MoveToFront();  // for the bubble that rises from its portrait
    const Rect place = MapGeometry::Building(index);
    view.milestoneView = BuildMilestoneBanner(plot, Kit::At(place.x, 10, place.width, 140));
    return view;
}

}  // namespace

DistrictHUD& BuildDistrictHUD(Object& parent) {
    auto& table = parent.Add<DistrictTableView>();
    table.upgradeSfx = "effect_level_up";
    const auto& configs = Configurations::GetArray<DistrictConfig>();
    // One index ties a config to its place on the map and its entry in the table: items[2] shows
    // configs[2] on plot 2. Reordering the configs therefore moves districts on the map, and each
    // new one needs its rectangles in MapGeometry.
    for (int index = 0; index < std::ssize(configs); ++index) {
        table.items.emplace_back(BuildPlot(parent, configs[index], index));
    }
    auto& hud = parent.Add<DistrictHUD>();
    hud.table = table;
    return hud;
}

}  // namespace Tarnvale::Hollowmere::UI
