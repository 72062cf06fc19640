/*
 * Answers a refused tap with a sound and a shake, and if wanted with a bubble that gives the
 * reason. The bubble is built once and stays hidden; a refusal activates it, which starts its
 * tween, and the tween or the next touch hides it again.
 */
#include "scenes/kit/Refusals.h"

#include "engine/ui/Pointer.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/AudioManager.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

Tween HeadShake(Object& face) {
    Tween shake = Sequence();
    // The last step returns to 0, so the face must rest at x = 0. The whole shake takes 0.24
    // seconds.
    for (const float x : {-12.0f, 10.0f, -6.0f, 0.0f}) shake.Append(MoveXTo(face, x, 0.06f));
    return shake;
}

// It leaves early at the next touch, which may call up another.
Tween PassingRemark(Object& bubble) {
    constexpr float ReadingSeconds = 3;
    const auto hide = [&bubble] { bubble.SetActive(false); };
    // The subscription ends when the bubble is hidden, and each showing makes a new one. A tap on
    // the same button thus hides the old remark on the way down, and its refusal can then show it
    // afresh.
    Pointer::Current().OnDown().Subscribe(bubble.Get<Image>().UntilDisabled(), hide);
    bubble.scale = {};
    return Sequence()
        .Append(ScaleTo(bubble, 1, 0.25f).Eased(Ease::OutBack))
        .AppendInterval(ReadingSeconds)
        .Append(ScaleTo(bubble, 0, 0.2f).Eased(Ease::InBack))
        .OnComplete(hide);
}

}  // namespace

void ShakeWhenRefused(Tarnvale::Button& button) {
    button.OnRefused().Subscribe(button.UntilDestroyed(), [&button] {
        AudioManager::Instance().Play("effect_refused");
        HeadShake(Face(button)).InRealTime().Start(button.UntilDestroyed());
    });
}

Object& ExplainWhenRefused(Tarnvale::Button& button, Term reason, Box box, float tailX) {
    Object& bubble = Bubble(button.GetObject(), "excuse", box, tailX);
    bubble.layer = UI::Layers::Bars + 1;
    // It has to start hidden, since being activated is what plays the remark.
    bubble.SetActive(false);
    Label(bubble, "reason", Prose(32), Inside({26, 12, 26, 22}), std::move(reason));
    WhenShown(bubble, [&bubble] { return PassingRemark(bubble); });

    ShakeWhenRefused(button);
    button.OnRefused().Subscribe(bubble.UntilDestroyed(), [&bubble] { bubble.SetActive(true); });
    return bubble;
}

}  // namespace Tarnvale::Hollowmere::Kit
