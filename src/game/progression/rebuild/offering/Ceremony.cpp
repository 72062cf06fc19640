/*
 * Plays the show after a rebuild as a chain of callbacks: the hall's ceremony ends in the
 * cinematic, and the cinematic ends in the reward menu. The kingdom has changed before the chain
 * starts, so the amount to show is handed in from outside. The check below belongs before the
 * rebuild, in the menus that start it.
 */
#include "game/progression/rebuild/offering/Ceremony.h"

#include "game/hud/MainMenuHUD.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/progression/rebuild/offering/HallView.h"
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/sequences/MainMenuCinematic.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/menus/Dismiss.h"
#include "game/ui/menus/Shows.h"

namespace Tarnvale::Hollowmere::UI {

void PresentRebuild(BaseMenu& menu, HallView& hall, double heirloomToReceive, bool withBonus) {
    Shows::Join(menu.UntilDisabled());

    AudioManager& audio = AudioManager::Instance();
    audio.BGMFadeout();
    audio.Play("king_laugh", 0.5f);
    audio.Play("effect_offering_start", 1);

    // A scroll takes the blocker away as it ends.
    MapScrollingManager::Instance().ScrollToBottom([] { BlockerHUD::Instance().Show(BlockerType::Invisible); });

    // Runs long after PresentRebuild has returned, so it holds its own copies of the amount and
    // the flag. The blocker goes last, once the reward menu is open to take the taps.
    const auto showReward = [menu = Ref<BaseMenu>(menu), heirloomToReceive, withBonus] {
        Dismiss(menu.Get());
        MainMenuHUD::Instance().ClearHUD();
        RebuildRewardMenu::Open(heirloomToReceive, withBonus);
        BlockerHUD::Instance().Hide();
    };
    hall.CommenceRebuild([showReward] {
        AudioManager::Instance().BGMFadeIn();
        MainMenuHUD::Instance().cinematicView->AnimateIntro(showReward);
    });
}

// Refuses CannotRebuild alone. WaitLater passes, so a menu that wants to warn about it must test
// for it separately.
bool RequireHeirloomsToGain() {
    if (Blackboard::Rebuild().rebuildCondition.Value() != RebuildCondition::CannotRebuild) return true;
    Log::Error("This should not reach here. cannot rebuild!");
    return false;
}

}  // namespace Tarnvale::Hollowmere::UI
