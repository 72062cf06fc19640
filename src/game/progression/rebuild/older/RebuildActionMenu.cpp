/*
 * Runs the shorter ceremony step by step: the animation plays, its image fades, the map centres on
 * the castle, and the reward opens. The view announces the end of the fade, and the menu takes
 * over from there. The map's scroll to the bottom runs beside the animation.
 */
#include "game/progression/rebuild/older/RebuildActionMenu.h"

#include "engine/tween/Tween.h"
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/menus/Dismiss.h"

namespace Tarnvale::Hollowmere::UI {

void RebuildActionView::Show() {
    SetActive(true);
    PlayAnimation();
}

void RebuildActionView::PlayAnimation() {
    // An earlier run has faded the image to 0, so it must be made visible again before playing.
    image->alpha = 1;
    skeletonView->OnCompleted().Subscribe(playing.Begin(UntilDisabled()), [this] { FadeAway(); });
    skeletonView->Play(animation);
}

void RebuildActionView::FadeAway() {
    Log::Info("The rebuild animation has ended");
    const auto announce = [this] {
        Log::Info("The rebuild animation has faded");
        onAnimationEnd.Emit();
    };
    FadeTo(*image, 0, 0.5f).OnComplete(announce).Start(playing.Begin(UntilDisabled()));
}

RebuildActionMenu& RebuildActionMenu::Open(double heirloomToReceive) {
    RebuildActionMenu& menu = Menu::Open();
    // Set after Menu::Open has returned, so code that runs during the opening must not read it.
    // ShowReward does so only after the fade and the map's move.
    menu.heirloomToReceive = heirloomToReceive;
    return menu;
}

void RebuildActionMenu::OnEnabled() {
    BlockerHUD::Instance().Hide();
    view->PlayAnimation();
    // Input is blocked again when the scroll ends, and ShowReward lifts the block.
    MapScrollingManager::Instance().ScrollToBottom([] { BlockerHUD::Instance().Show(BlockerType::Invisible); });
    view->OnAnimationEnd().Subscribe(UntilDisabled(), [this] {
        MapScrollingManager::Instance().CenterToCastleStream(false).Subscribe(UntilDisabled(),
                                                                              [this] { ShowReward(); });
    });
}

void RebuildActionMenu::ShowReward() {
    BlockerHUD::Instance().Hide();
    Dismiss(this);
    // There is no advert on this path, hence no bonus.
    RebuildRewardMenu::Open(heirloomToReceive, false);
}

}  // namespace Tarnvale::Hollowmere::UI
