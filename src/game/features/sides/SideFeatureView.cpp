/*
 * Ties a side button's objects to reactive values through subscriptions that last as long as the
 * given owner. The callbacks for the button and the badge keep a pointer to this view, so owner
 * must not outlive it.
 */
#include "game/features/sides/SideFeatureView.h"

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

void SideFeatureView::FollowUnlock(const Lifetime& owner, BoolVariable& flag, std::function<bool()> alsoShown) {
    flag.AddListener(owner, [this, alsoShown = std::move(alsoShown)](bool unlocked) {
        content->SetActive(unlocked && (!alsoShown || alsoShown()));
    });
}

void SideFeatureView::FollowBadge(const Lifetime& owner, const Reactive<bool>& claimable) {
    claimable.Subscribe(owner, [this](bool isClaimable) { notif->SetActive(isClaimable); });
}

void SideFeatureView::OnTap(const Lifetime& owner, std::function<void()> open) {
    button->OnClick().Subscribe(owner, std::move(open));
}

}  // namespace Tarnvale::Hollowmere::UI
