/*
 * Sets the castle's picture, either directly or as a change that reports when it is done. `Change`
 * wraps the callback form in a stream, which starts the change on subscription, and the routine
 * does the waiting.
 */
#include "game/progression/castles/CastleView.h"

#include "game/economy/assets/AssetLoader.h"
#include "game/progression/castles/Castle.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void CastleView::Initialize() {
    ChangeCastle(Blackboard::Castle().selectedCastle().Value());
}

void CastleView::ChangeCastle(const std::string& id) {
    castleRenderer->SetSprite(AssetLoader::GetCastleSprite(id));
}

Stream<> CastleView::Change(CastleReward reward) {
    return Stream<>::Create([view = Ref<CastleView>(*this), reward](Observer<> observer) {
        view->ChangeView(reward, true, [observer] { observer.Finish(); });
    });
}

void CastleView::ChangeView(const CastleReward& reward, bool withEffect, std::function<void()> callback) {
    completeCallback = std::move(callback);
    StartRoutine(UntilDisabled(), ChangeView(reward, withEffect));
}

// The reward is taken by value because a coroutine can outlive the call that started it, and a
// reference would not keep the caller's object alive.
Routine CastleView::ChangeView(CastleReward reward, bool withEffect) {
    ChangeCastle(reward.castleID);
    if (withEffect) {
        confetti->SetActive(true);
        confetti->Play();
        co_await Seconds{confetti->StartLifetime()};
    } else {
        // Without confetti the callback still waits for the next frame, so it does not come in the
        // frame of the picture change.
        co_await NextFrame{};
    }
    // Calls a copy, since the callback may itself start another change and so replace
    // `completeCallback` while it runs.
    if (const auto callback = completeCallback) callback();
}

}  // namespace Tarnvale::Hollowmere::UI
