#pragma once

#include <array>

#include "game/lessons/TutorialStep.h"
#include "game/tutorials/scripts/shop/ShopSteps.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Shows the trader: one boost of the video bonus on the house, and the free time warp.
class TutorialTrader : public TutorialStateMachine<TutorialTrader> {
public:
    std::array<std::string, 2> sequences;  // before the shop opens, and once it has
    Link<BoolVariable> unlockMenuTrader;
};

class TutorialTrader_01 : public TutorialStep<TutorialTrader> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[0]); }
};

// Shows the trader's section and the weekly gems, and leads to the shop.
class TutorialTrader_02 : public TutorialStep<TutorialTrader> {
    void OnEnter() override;
    void OnExit() override { shopTab.Lower(); }

    ShopSteps::ShopTab shopTab;
};

class TutorialTrader_03 : public TutorialStep<TutorialTrader> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[1]); }
};

// A boost without an advert. At the top tier there is no button to press, and nothing to show.
class TutorialTrader_04 : public TutorialStep<TutorialTrader> {
    void OnEnter() override;
    void OnExit() override { Lower(); }
    void Lower();

    ShopSteps::ShopLift lift;  // the booster, which the watch button raises
    Scope disposable;
};

class TutorialTrader_05 : public TutorialStep<TutorialTrader> {
    void OnEnter() override;
    void OnExit() override { claim.Lower(); }

    ShopSteps::FreeTimewarpClaim claim;
};

}  // namespace Tarnvale::Hollowmere
