/*
 * Plays a dialogue, leads the player into the shop and plays a second dialogue there, with the
 * dialogue names and the unlock variables shared through the state machine.
 */
#pragma once

#include "game/lessons/TutorialStep.h"
#include "game/tutorials/scripts/shop/ShopSteps.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Opens the shop and leads the player to its tab.
class TutorialShop : public TutorialStateMachine<TutorialShop> {
public:
    std::string sequenceBefore;
    std::string sequenceAfter;
    Link<BoolVariable> unlockMenuShop;
    Link<BoolVariable> unlockMonkeyWhisper;
};

class TutorialShop_01 : public TutorialStep<TutorialShop> {
    void OnEnter() override { PlayDialogue(stateMachine->sequenceBefore); }
};

class TutorialShop_02 : public TutorialStep<TutorialShop> {
    void OnEnter() override;
    // Covers a step left before the shop opened; after a normal finish the tab is already lowered.
    void OnExit() override { shopTab.Lower(); }

    ShopSteps::ShopTab shopTab;
};

class TutorialShop_03 : public TutorialStep<TutorialShop> {
    void OnEnter() override { PlayDialogue(stateMachine->sequenceAfter); }
};

}  // namespace Tarnvale::Hollowmere
