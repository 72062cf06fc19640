/*
 * Shows upgrade marks at random spots, renting each from a pool and returning it once its flight
 * is over. OnCreated must give the pool its template and parent before Preload makes the first
 * marks.
 */
#include "game/economy/displays/DistrictItemUpgradeTextView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Timers.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictItemUpgradeTextView::OnCreated() {
    pool.textTemplate = textTemplate;
    pool.parent = GetObject();
}

Routine DistrictItemUpgradeTextView::Preload() {
    for (int count = 0; count < 10; ++count) {
        pool.Preload();
        // Spreads the creation of the ten marks over as many frames.
        co_await NextFrame{};
    }
}

void DistrictItemUpgradeTextView::ShowUpgradeText() {
    DistrictUpgradeText& text = pool.Rent();
    const float x = Random::Between(minimumX, maximumX);
    text.Animate(x, Random::Between(minimumY, maximumY), addY, duration);
    After(text.UntilDestroyed(), duration * 1.5, [this, &text] { pool.Return(text); });
}

}  // namespace Tarnvale::Hollowmere::UI
