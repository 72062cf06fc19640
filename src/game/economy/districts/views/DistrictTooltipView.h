#pragma once

#include "engine/animation/Animator.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/core/journey/PlayerJourney.h"
#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere::UI {

// Tells a new player when a district's next milestone is near.
class DistrictTooltipView : public Component {
public:
    Link<Text> contentText;
    Link<Animator> animator;

    void Construct(District& district, PlayerJourney& playerJourney);
    void Initialize();

    // For that many seconds; with 0, until `Hide`.
    void Show(std::string_view text, float appearTime);
    void Hide();
    // Never raised.
    Stream<> OnCompleted() const { return onCompleted; }

private:
    void OnLevelChanged(int level);
    void ShowView(int remainingLv);

    Ref<District> district;
    Ref<PlayerJourney> playerJourney;
    Subject<> onCompleted;
    Scope hiding;
    int prevLevel = -1;
};

}  // namespace Tarnvale::Hollowmere::UI
