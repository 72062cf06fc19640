/*
 * Animates single upgrade marks and recycles them through a pool. A rented mark is active and
 * belongs to the caller until Return switches it off and stores it as a spare.
 */
#include "game/economy/displays/DistrictUpgradeText.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictUpgradeText::Animate(float posX, float posY, float addY, float duration) {
    constexpr Vec2 Goal{-160, 45};
    Object& rect = GetObject();
    const float scale = Random::Between(0.75f, 1.25f);
    rect.position = {posX, posY};
    rect.scale = {scale, scale};
    rect.rotation = Random::Between(0, 360);

    // Rise, hang and dart each last one half: a duration of 1 gives three steps of 0.5, hence 1.5
    // in all.
    const float half = duration / 2;
    Sequence()
        .Append(MoveYTo(rect, posY - addY, half).Eased(Ease::OutElastic))
        .AppendInterval(half)
        .Append(MoveTo(rect, Goal, half))
        .Join(ScaleTo(rect, 0.3f, half))
        .Start(UntilDisabled());
}

DistrictUpgradeText& DistrictUpgradeTextPool::Rent() {
    if (spare.empty()) return Create();
    DistrictUpgradeText& text = *spare.back();
    spare.pop_back();
    text.GetObject().SetParent(*parent);
    text.SetActive(true);
    return text;
}

void DistrictUpgradeTextPool::Return(DistrictUpgradeText& text) {
    // Disabling also ends a sequence still running under UntilDisabled. Each rented mark must come
    // back only once, or two later calls to Rent would hand out the same one.
    text.SetActive(false);
    spare.emplace_back(text);
}

DistrictUpgradeText& DistrictUpgradeTextPool::Create() const {
    return Templates::Create(textTemplate, *parent).Get<DistrictUpgradeText>();
}

}  // namespace Tarnvale::Hollowmere::UI
