/*
 * Plays the greeting for a hired mayor: a sound, and three squares that grow from nothing while
 * they change colour. `Construct` subscribes to the view's `OnMayorPurchased`, so each hire starts
 * one run.
 */
#include "game/economy/districts/views/MayorEffectSequence.h"

#include "engine/scene/Object.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr float Duration = 0.5f;
constexpr Color FinalColor = Color::Hex(0xfcbf68, 0);

}  // namespace

void MayorEffectSequence::Construct(DistrictView& view) {
    view.OnMayorPurchased.Subscribe(UntilDestroyed(), [this] { AnimateEffect(); });
}

void MayorEffectSequence::AnimateEffect() {
    AudioManager::Instance().Play(sfx);
    Burst(*square1, 0);
    Burst(*square2, 0.125f);
    Burst(*square3, 0.125f);
}

void MayorEffectSequence::Burst(Image& square, float delay) {
    // An earlier burst leaves the square at `finalScale` and `FinalColor`, so both are set back
    // before the tweens start.
    square.GetObject().scale = {};
    square.color = Colors::White;
    ScaleTo(square.GetObject(), finalScale, Duration).Eased(animEase).Delay(delay).Start(UntilDestroyed());
    TintTo(square, FinalColor, Duration).Eased(Ease::Linear).Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
