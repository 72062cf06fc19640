#pragma once

#include <array>

#include "game/lessons/TutorialStep.h"
#include "game/tutorials/scripts/shop/ShopSteps.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Opens the time warps and has the player claim the free one, whose advert a gift of a ticket skips.
class TutorialTimewarp : public TutorialStateMachine<TutorialTimewarp> {
public:
    std::array<std::string, 2> sequences;  // the first dialogue and the last
    Link<BoolVariable> unlockMenuShop;
};

class TutorialTimewarp_01 : public TutorialStep<TutorialTimewarp> {
    void OnEnter() override;
};

class TutorialTimewarp_02 : public TutorialStep<TutorialTimewarp> {
    void OnEnter() override;
    void OnExit() override { shopTab.Lower(); }

    ShopSteps::ShopTab shopTab;
};

class TutorialTimewarp_03 : public TutorialStep<TutorialTimewarp> {
    void OnEnter() override;
    void OnExit() override { claim.Lower(); }
    void Finish();

    ShopSteps::FreeTimewarpClaim claim;
};

class TutorialTimewarp_04 : public TutorialStep<TutorialTimewarp> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[1]); }
};

}  // namespace Tarnvale::Hollowmere
