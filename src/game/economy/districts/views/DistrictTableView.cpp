/*
 * Sets up the `DistrictView` of each district and gathers the button presses into shared streams
 * that carry the district's index. `Construct` pairs views, districts and milestones by position
 * and wires the buttons; `Initialize` then starts the views. A press only emits an index: buying,
 * levelling and collecting are left to whoever listens.
 */
#include "game/economy/districts/views/DistrictTableView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/views/DistrictItemView.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictTableView::Construct() {
    // Kept for `OnReleaseHold`, since `Upgrade` changes `holdTime` as it goes.
    holdTimeTmp = holdTime;
    for (int index = 0; index < std::ssize(items); ++index) {
        DistrictView& view = *items[index];
        view.Construct(*Blackboard::DistrictManager().districts.at(index),
                       *Blackboard::MilestoneManager().milestones.at(index), Blackboard::PlayerJourney(), index);
        Forward(view.buyButton(), onBuy, index);
        Forward(view.upgradeButton(), onUpgrade, index);
        Forward(view.mayorButton(), onMayor, index);
        Forward(view.collectButton(), onCollect, index);
        // The building has a collect button of its own, which feeds the same stream as the one on
        // the claim view.
        if (view.building) Forward(view.building->collectButton.Get(), onCollect, index);
    }
}

void DistrictTableView::Forward(const Button* button, Subject<int>& stream, int index) {
    // A view without that button is skipped. The stream is held by reference, so it must live
    // until this table is destroyed.
    if (button) button->OnClick().Subscribe(UntilDestroyed(), [&stream, index] { stream.Emit(index); });
}

void DistrictTableView::Initialize() {
    for (const Ref<DistrictView>& view : items) view->Initialize();
}

void DistrictTableView::Upgrade(int idx) {
    const DistrictItemView& row = *items.at(idx)->item;
    if (!row.upgradeButton->IsInteractable()) return;
    onUpgrade.Emit(idx);
    AudioManager::Instance().Play(upgradeSfx);
    Sequence()
        .Append(ScaleTo(row.GetObject(), 1.1f, 0.1f).Eased(Ease::OutBack))
        .Append(ScaleTo(row.GetObject(), 1, 0.1f))
        .Start(UntilDestroyed());
    timer = 0;
    holdTime = holdTime > holdMinimum ? holdTime - holdReduction : holdMinimum;
}

void DistrictTableView::OnHoldUpgrade(int idx) {
    currentIdx = idx;
    running = true;
}

void DistrictTableView::OnReleaseHold() {
    running = false;
    timer = 1;
    holdTime = holdTimeTmp;
}

}  // namespace Tarnvale::Hollowmere::UI
