/*
 * Builds the treasure ship's side button, its berth on the map, the menu in which it is loaded and
 * the menu that shows what it brought. The loading menu has a small animated scene above a list of
 * reward rows, and the berth has a ship that sails away along a path. Rows are made from templates
 * that the menus know by name, so RegisterTreasureShip must register the same strings that the
 * builders assign. Views get references to the parts built here and decide which of them to show.
 */
#include "engine/animation/Skeleton.h"
#include "game/features/treasureship/LoadedChestMenu.h"
#include "game/features/treasureship/LoadedChestSideView.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MapGeometry.h"
#include "scenes/main/SideButtons.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Used for the row and for the text in it; the icon of 84 and the marks of 64 and 76 fit inside.
constexpr float RowHeight = 100;

// The treasures on deck, in the order in which they are loaded.
constexpr struct {
    const char* picture;
    // Measured within the ship's 640 by 340 box, with y growing downwards. The first four stand on
    // one line, as each ends at 280 (190 + 90, 200 + 80, 196 + 84, 186 + 94), while the last two
    // end higher, at 212 and 216.
    Rect place;
} Deck[] = {
    {"TreasureShip/chest", {250, 190, 110, 90}}, {"TreasureShip/gems", {370, 200, 90, 80}},
    {"TreasureShip/sack", {150, 196, 90, 84}},   {"TreasureShip/hourglass", {470, 186, 70, 94}},
    {"TreasureShip/chest", {320, 130, 100, 82}}, {"TreasureShip/gems", {210, 140, 86, 76}},
};

// The row's look follows four events. Only onReset hides marks and restores the plain look; the
// others just add to what is there. So a change of state needs a reset first: going from locked
// straight to waiting would leave the lock beside the ship's mark, and the text faded.
void BuildRewardRow(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, RowHeight});
    Image& background = root.Add<Image>(Kit::Surfaces::Row);
    auto& row = root.Add<LoadedChestItemView>();
    row.numberText = Kit::Label(root, "numberText", Kit::Loud(40, Kit::Gold), Kit::At(Anchor::Left, {18, 0}, {60, 60}));
    row.icon = Kit::Picture(root, "icon", "Icons/gems", Kit::At(Anchor::Left, {86, 0}, {84, 84}));
    row.itemText =
        Kit::Label(root, "itemText", Kit::Plain(36, Kit::Ink, TextAlign::Left), Kit::At(186, 0, 420, RowHeight));
    Image& lock = Kit::Picture(root, "lock", "Icons/lock", Kit::At(Anchor::Right, {-24, 0}, {64, 64}));
    Image& aboard = Kit::Picture(root, "aboard", "TreasureShip/aboard", Kit::At(Anchor::Right, {-20, 0}, {76, 76}));
    Image& check = Kit::Picture(root, "check", "Icons/check", Kit::At(Anchor::Right, {-20, 0}, {76, 76}));
    // The handlers refer to parts of this row, so they are subscribed for the row's lifetime and
    // no longer. What they capture with [&] are references to scene objects, which outlive this
    // function; a plain local variable captured the same way would dangle.
    const auto lifetime = row.UntilDestroyed();
    row.onReset.Subscribe(lifetime, [&] {
        for (Image* each : {&lock, &aboard, &check}) each->GetObject().SetActive(false);
        background.SetSprite(Sprite::Load(Kit::Surfaces::Row));
        row.itemText->color = Kit::Ink;
    });
    row.onLocked.Subscribe(lifetime, [&] {
        lock.GetObject().SetActive(true);
        background.SetSprite(Sprite::Load(Kit::Surfaces::Inset));
        row.itemText->color = Kit::FadedInk;
    });
    // The background isn't touched here, so a waiting row keeps the one that the reset gave it.
    row.onWait.Subscribe(lifetime, [&aboard] { aboard.GetObject().SetActive(true); });
    row.onComplete.Subscribe(lifetime, [&] {
        check.GetObject().SetActive(true);
        background.SetSprite(Sprite::Load(Kit::Surfaces::GoldRow));
    });
}

// Gives the ship three endless motions: rocking by 2 either way, bobbing by 10, and swelling to
// 1.06 and back. The bob is worked out from the ship's position at the time of this call, so the
// ship must be placed before it.
Animator& AddShipMotion(Object& ship) {
    auto& animator = ship.Add<Animator>();
    animator.AddState("Idle").Plays(Tarnvale::Sequence()
                                        .Append(RotateTo(ship, -2, 1.6f).Eased(Ease::InOutSine))
                                        .Append(RotateTo(ship, 2, 1.6f).Eased(Ease::InOutSine))
                                        .Loops(Endless));
    animator.AddState("Run").Plays(Tarnvale::Sequence()
                                       .Append(MoveYTo(ship, ship.position.y - 10, 0.5f).Eased(Ease::InOutSine))
                                       .Append(MoveYTo(ship, ship.position.y, 0.5f).Eased(Ease::InOutSine))
                                       .Loops(Endless));
    animator.AddState("Collect").Plays(Tarnvale::Sequence()
                                           .Append(ScaleTo(ship, 1.06f, 0.4f).Eased(Ease::OutBack))
                                           .Append(ScaleTo(ship, 1, 0.4f))
                                           .Loops(Endless));
    // Each state can be entered from any other, and one string names both the trigger and the
    // state, so whoever sets a trigger uses the state's name.
    for (const char* state : {"Idle", "Run", "Collect"}) animator.FromAnyState(state, state);
    return animator;
}

void AddVoyageScene(LoadedChestMenu& menu, Object& body) {
    Object& stage = Kit::Group(body, "stage", Kit::Tall(380));
    stage.clips = true;
    // The scene opens with the picture that is also kept as waterNoFlow, so the sea is calm until
    // the menu swaps the sprite.
    menu.water = Kit::Surface(stage, "water", "TreasureShip/sea_calm");
    menu.waterFlow = Sprite::Load("TreasureShip/sea_flow");
    menu.waterNoFlow = Sprite::Load("TreasureShip/sea_calm");
    Object& ship = Kit::Group(stage, "ship", Kit::At(Anchor::Bottom, {0, -20}, {640, 340}));
    Kit::Picture(ship, "hull", "TreasureShip/ship");
    // Views are appended in Deck's order, so position n in treasuresView is the treasure at
    // position n in Deck. Reordering the table changes which treasure appears when.
    for (const auto& treasure : Deck) {
        Object& spot = Kit::Group(
            ship, "treasure", Kit::At(treasure.place.x, treasure.place.y, treasure.place.width, treasure.place.height));
        auto& view = spot.Add<TreasureItemView>();
        view.image = spot.Add<Image>(treasure.picture);
        menu.treasuresView.emplace_back(view);
    }
    // After the ship has been placed, since the motion reads its position.
    menu.shipAnimator = AddShipMotion(ship);
    ParticleOptions wind = Kit::Twinkle({600, 200});
    // Wind and trail start when their objects are enabled, so the menu can run them by switching
    // the objects without a call to Play.
    wind.playsWhenEnabled = true;
    menu.wind = Kit::Effect(stage, "wind", wind, Kit::At(Anchor::Top, {0, 40}, {600, 200}));
    ParticleOptions trail = Kit::Dust(300);
    trail.playsWhenEnabled = true;
    menu.trail = Kit::Effect(stage, "trail", trail, Kit::At(Anchor::BottomLeft, {60, -30}, {300, 40}));
}

void BuildLoadedChestMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("TreasureShip/Title"), .height = 1620});
    auto& menu = Kit::AddMenu<LoadedChestMenu>(root);
    AddVoyageScene(menu, popup.body);

    // The text before the voyage and the timer during it share this strip of 90, so the menu has
    // to show one at a time.
    Object& status = Kit::Group(popup.body, "status", Kit::Tall(90));
    menu.beforeWatch =
        Kit::Label(status, "beforeWatch", Kit::Prose(34), {}, Term("TreasureShip/BeforeWatch")).GetObject();
    menu.afterWatch = Kit::Row(status, "afterWatch", {}, 16);
    Kit::Label(*menu.afterWatch, "caption", Kit::Plain(36), Kit::Sized(300, 60), Term("TreasureShip/Arrives"));
    menu.timerText = Kit::Label(*menu.afterWatch, "timerText", Kit::Loud(48), Kit::Sized(300, 70));

    // The list asks for no height and is then stretched over what the fixed parts leave. Stage,
    // status and hints take 380 + 90 + 56 = 526 of the body, before any gaps.
    menu.itemContent = Kit::Column(popup.body, "itemContent", Kit::Tall(0), 6);
    Kit::Stretch(*menu.itemContent);
    menu.itemView = "LoadedChestReward";

    // As with the status strip, the two hints lie in the same place and are alternatives.
    Object& hints = Kit::Group(popup.body, "hints", Kit::Tall(56));
    menu.addTreasures =
        Kit::Label(hints, "addTreasures", Kit::Plain(32, Kit::FadedInk), {}, Term("TreasureShip/AddTreasures"))
            .GetObject();
    menu.maximumText =
        Kit::Label(hints, "maximumText", Kit::Loud(40, Kit::Gold), {}, Term("TreasureShip/Full")).GetObject();
    menu.watchButton =
        Kit::IconButton(popup.footer, "watchButton", "Icons/video", Term("TreasureShip/Load"), Kit::Confirm);
    menu.claimButton = Kit::Button(popup.footer, "claimButton", Term("TreasureShip/Collect"), Kit::Golden);
    menu.closeButton = Kit::CloseButton(popup.window);
}

// The child's name matters: the timewarp template finds the picture again by asking for "icon".
void BuildFeedbackRow(Object& root, const char* icon) {
    root.Place(Anchor::AlongMiddle, {}, {0, 96});
    Kit::Picture(root, "icon", icon, Kit::At(Anchor::Left, {20, 0}, {80, 80}));
}

void BuildLoadedChestFeedbackMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("TreasureShip/Arrived"), .height = 760, .hasFooter = false});
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(330));
    Kit::Glory(stage, Kit::Sized(420, 420));
    Kit::Picture(stage, "chest", "TreasureShip/chest_open", Kit::Sized(300, 260));
    // The coins burst once as the menu is built, so they are started here and not by the menu.
    Kit::Effect(stage, "coins", Kit::CoinBurst(12)).GetObject().Get<Particles>().Play();
    auto& menu = Kit::AddMenu<LoadedChestFeedbackMenu>(root);
    menu.content = Kit::Column(popup.body, "content", Kit::Tall(0), 8);
    menu.gemsItem = "LoadedChestGems";
    menu.timewarpItem = "LoadedChestTimewarp";
}

}  // namespace

void AddTreasureShipButton(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "treasureShip", "TreasureShip/icon");
    // The view is on the column and the visible parts hang under parts.content, so the view can
    // hide the content without switching itself off.
    auto& view = column.Add<LoadedChestSideView>();
    view.content = parts.content;
    view.notif = parts.notif;
    view.button = parts.button;
    view.timer = parts.timer;
    view.timerText = parts.timerText;
    view.unlockTreasureHunt = SharedAssets::Flag("unlockTreasureHunt");
    view.loadedChestTutorial = FirstUseTutorial::LoadedChest;
}

// Its voyage leaves the harbour westwards, round the headland and out of sight.
void AddTreasureShipBerth(Object& foreground) {
    const Rect berth = MapGeometry::Berth;
    Object& place = Kit::Group(foreground, "treasureShipBerth", Kit::At(berth.x, berth.y, berth.width, berth.height));
    // The path moves this inner object and the ship rides on it as a child, while the berth itself
    // and the view on it stay put.
    Object& sailing = Kit::Group(place, "voyage", Kit::Sized(berth.width, berth.height));
    auto& voyage = sailing.Add<PathFollower>();
    // Read after the object is placed and used as the first point, so the voyage starts without a
    // jump. The ship first swings 60 to the right, then ends 360 to the left and 380 further down.
    const Vec2 home = sailing.position;
    voyage.points = {home, home + Vec2{60, 120}, home + Vec2{-20, 300}, home + Vec2{-360, 380}};
    voyage.seconds = 6;
    auto& view = place.Add<LoadedChestBerthView>();
    view.ship = Kit::Group(sailing, "ship");
    view.ship->Add<Skeleton>("TreasureShip/berth", "idle");
    view.voyage = voyage;
}

void RegisterTreasureShip() {
    Templates::Register<LoadedChestMenu>(BuildLoadedChestMenu);
    Templates::Register<LoadedChestFeedbackMenu>(BuildLoadedChestFeedbackMenu);
    // The three names below must equal the ones given to itemView, gemsItem and timewarpItem
    // above.
    Templates::Register("LoadedChestReward", BuildRewardRow);
    Templates::Register("LoadedChestGems", [](Object& root) {
        BuildFeedbackRow(root, "Icons/gems");
        root.Add<LoadedChestGemsItem>().gemsText =
            Kit::Label(root, "gemsText", Kit::Loud(44, Kit::Pink), Kit::Inside({120, 0, 0, 0}));
    });
    Templates::Register("LoadedChestTimewarp", [](Object& root) {
        BuildFeedbackRow(root, "Icons/hourglass");
        root.Add<LoadedChestTimewarpItem>().icon = root.Child("icon").Get<Image>();
    });
}

}  // namespace Tarnvale::Hollowmere::UI
