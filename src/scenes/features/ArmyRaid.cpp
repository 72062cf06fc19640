/*
 * Builds what the army raid shows: the offer menu, the tapping menu with its reward page, the
 * small burst for a tap, and the camp on the map that invites to a fight. The menus and the burst
 * are only registered here as templates, to be built when asked for, while AddArmyNotification
 * builds its objects at once. Builders make widgets, set the fields of a view component to them
 * and give that view to the menu or leave it on the object. The tapping menu depends on the
 * burst's template name, so the pool and the registration have to agree on it.
 */
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/features/armyraid/ArmyAdsMenu.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "game/ui/Layers.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MapGeometry.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildArmyAdsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("ArmyAds/Title"), .height = 1180});
    Kit::Portrait(popup.body, "Characters/weasel/sly");
    Kit::Paragraph(popup.body, "descText", Term("ArmyAds/Description"));
    auto& view = root.Add<ArmyAdsView>();
    Object& offers = Kit::Row(popup.body, "offers", Kit::Tall(120), 40);
    view.normalCoinText =
        Kit::Amount(offers, "normalCoinText", "Icons/coin", Kit::Loud(52, Kit::Gold), Kit::Sized(330, 110));
    view.adsCoinText = Kit::Amount(offers, "adsCoinText", "Icons/coin", Kit::Loud(52, Kit::Gold), Kit::Sized(330, 110));
    view.multiplierText = Kit::Label(popup.body, "multiplierText", Kit::Plain(34, Kit::FadedInk), Kit::Tall(60));
    view.fightButton = Kit::Button(popup.footer, "fightButton", Term("ArmyAds/Fight"), Kit::Quiet);
    view.adsButton =
        Kit::IconButton(popup.footer, "adsButton", "Icons/video", Term("ArmyAds/FightHarder"), Kit::Confirm);
    view.closeButton = Kit::CloseButton(popup.window);
    Kit::AddMenu<ArmyAdsMenu>(root).view = view;
}

// A burst is one object with both its coins and its number, so the pool can handle them together.
// The number stands 60 above the middle, clear of the point where the coins start.
void BuildTapEffect(Object& root) {
    root.Place(Anchor::TopLeft, {}, {220, 120});
    auto& effect = root.Add<ArmyAdsTapEffect>();
    effect.particleSystem = Kit::Effect(root, "particleSystem", Kit::CoinBurst(6));
    effect.coinText =
        Kit::Label(root, "coinText", Kit::Loud(48, Kit::Gold), Kit::At(Anchor::Center, {0, -60}, {220, 64}));
}

void BuildArmyAdsActionMenu(Object& root) {
    Kit::FadeIn(root);
    Kit::Scrim(root, "scrim", Kit::Dusk);
    auto& menu = Kit::AddMenu<ArmyAdsActionMenu>(root);
    auto& view = root.Add<ArmyAdsActionView>();
    menu.view = view;

    // The menu has two pages on one root, this one for the tapping and rewardContent for the
    // outcome. Neither is switched off here; the menu gets both, and they share the middle of the
    // screen, so they are meant to be shown in turn.
    Object& action = Kit::Group(root, "actionContent");
    menu.actionContent = action;
    Kit::Label(action, "title", Kit::Loud(76), Kit::At(Anchor::Top, {0, 190}, {900, 100}), Term("ArmyAds/TapTitle"));
    view.durationBar = Kit::Bar(action, "durationBar", Kit::BarColor::Gold, Kit::At(Anchor::Top, {0, 310}, {760, 64}));
    // The text hangs beside the bar's object, on their common parent, so that scaling or hiding
    // that object leaves the text as it is.
    view.durationText = Kit::Label(*view.durationBar->GetObject().Parent(), "durationText", Kit::Loud(40));
    view.tapButton = Kit::BareButton(action, "tapButton", Kit::At(Anchor::Center, {0, 40}, {860, 900}));
    // Glory and portrait hang on the button's own face, which makes the weasel part of the thing
    // that is tapped and not a picture lying over it.
    Object& stage = Kit::Face(*view.tapButton);
    Kit::Glory(stage, Kit::Sized(900, 900));
    view.armyPortrait = Kit::Picture(stage, "armyPortrait", "Characters/weasel/sly", Kit::Sized(560, 640));
    view.armyDefaultPortrait = Sprite::Load("Characters/weasel/sly");
    view.armyHitPortrait = {Sprite::Load("Characters/weasel/beaten"), Sprite::Load("Characters/weasel/neutral")};
    view.tutorialText = Kit::Label(action, "tutorialText", Kit::Loud(56, Kit::PaleGold),
                                   Kit::At(Anchor::Bottom, {0, -330}, {900, 80}), Term("ArmyAds/TapHint"))
                            .GetObject();
    Kit::Pulse(*view.tutorialText);
    Object& tally = Kit::Row(action, "tally", Kit::At(Anchor::Bottom, {0, -210}, {900, 100}), 40);
    view.totalCoinText =
        Kit::Amount(tally, "totalCoinText", "Icons/coin", Kit::Loud(56, Kit::Gold), Kit::Sized(460, 100));
    view.tapCountText = Kit::Amount(tally, "tapCountText", "Icons/shield", Kit::Loud(56), Kit::Sized(300, 100));

    Object& reward = Kit::Group(root, "rewardContent");
    menu.rewardContent = reward;
    view.totalCoinRewardText =
        Kit::Label(reward, "totalCoinRewardText", Kit::Loud(80, Kit::Gold), Kit::Sized(900, 110));
    view.tapCountRewardText =
        Kit::Label(reward, "tapCountRewardText", Kit::Loud(48), Kit::At(Anchor::Center, {0, 110}, {900, 70}));
    // Hung on the root and not on either page, so that hiding a page does not take the way out
    // with it.
    view.closeButton = Kit::Button(root, "closeButton", Term("ArmyAds/Retreat"), Kit::Danger,
                                   Kit::At(Anchor::Bottom, {0, -60}, {360, 120}));

    auto& pool = root.Add<ArmyAdsTapEffectPool>();
    // Has to be the very name under which RegisterArmyRaid registers BuildTapEffect, since the
    // pool knows its template by name only.
    pool.effectTemplate = "ArmyAdsTapEffect";
    pool.parent = Kit::Group(root, "effects");
    // The group is added after the tap button and lies over it; if it took taps, it could keep
    // them from the button.
    pool.parent->takesTaps = false;
    menu.effectPool = pool;
    menu.tapSfx = {"effect_war", "effect_click"};
    menu.coinSfx = "effect_coin";
    menu.rewardSfx = "effect_reward";
}

}  // namespace

// A bubble with a weasel's grin and the button to fight, standing on the map in the corner of a district's plot,
// outside the lane that holds what the district shows: it scrolls with the map, so it never comes to lie over a
// district's controls.
void AddArmyNotification(Object& foreground, Object& owner) {
    // Room for the bubble of 180 at the top and the button of 100 at the bottom, with 290 - 280 =
    // 10 between them.
    constexpr Vec2 CampSize{172, 290};
    auto& controller = owner.AddChild("ArmyAdsController").Add<ArmyAdsController>();
    for (int index = 0; index < MapGeometry::DistrictCount; ++index) {
        const Rect plot = MapGeometry::Plot(index);
        constexpr float Gap = 12;
        // The camp stands 12 outside the lane on the side the geometry names. Were the lane to run
        // from 300 to 780, the camp would start at 792 on the right, or at 300 - 12 - 172 = 116 on
        // the left, where it ends at 288.
        const float x =
            MapGeometry::StandsLeft(index) ? MapGeometry::LaneRight + Gap : MapGeometry::LaneLeft - Gap - CampSize.x;
        const Rect camp{x, plot.y + 130, CampSize.x, CampSize.y};
        // A district whose camp would touch the berth gets none. From there on a camp's place in
        // the list no longer equals the district's index, so the one must not be used for the
        // other.
        if (camp.Overlaps(MapGeometry::Berth)) continue;  // the treasure ship's
        controller.camps.emplace_back(
            Kit::Group(foreground, "raidCamp", Kit::At(camp.x, camp.y, camp.width, camp.height)));
    }
    // The camps are bare places, and there is a single notification, which starts in the first of
    // them. The loop must have left at least one camp, as front() needs a list that is not empty.
    Object& content = Kit::Group(*controller.camps.front(), "armyAds");
    content.layer = Layers::Raid;
    controller.content = content;
    controller.unlockArmyAds = SharedAssets::Flag("unlockArmyAds");
    controller.notificationSfx = "effect_raid";
    Object& body = Kit::Group(content, "body");
    Object& bubble = Kit::Bubble(body, "bubble", Kit::At(Anchor::Top, {0, 0}, {168, 180}));
    Kit::Picture(bubble, "weasel", "Characters/weasel/sly", Kit::At(Anchor::Center, {0, -6}, {120, 140}));
    auto& view = content.Add<ArmyAdsNotificationView>();
    view.fightButton = Kit::Button(body, "fightButton", Term("ArmyAds/Fight"), Kit::Danger,
                                   Kit::At(Anchor::Bottom, {0, 0}, {172, 100}));
    view.armyAdsTutorial = FirstUseTutorial::ArmyAds;
    Kit::Bob(body, 8);
    auto& animator = content.Add<Animator>();
    // Hidden sets the body to half size at once, which alone does not take it off the screen.
    // Shown then grows it to full size, a little past it and back. The trigger "Appear" leads to
    // Shown from any state, and no trigger here leads back to Hidden.
    animator.AddState("Hidden").Plays(ScaleTo(body, 0.5f, 0));
    animator.AddState("Shown").Plays(ScaleTo(body, 1, 0.35f).Eased(Ease::OutBack));
    animator.FromAnyState("Appear", "Shown");
    controller.animator = animator;
}

void RegisterArmyRaid() {
    Templates::Register<ArmyAdsMenu>(BuildArmyAdsMenu);
    Templates::Register<ArmyAdsActionMenu>(BuildArmyAdsActionMenu);
    Templates::Register("ArmyAdsTapEffect", BuildTapEffect);
}

}  // namespace Tarnvale::Hollowmere::UI
