#pragma once

#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Raising the first district's level with its upgrade button. It may begin as soon as that level can be paid for.
class TutorialUpgradeDistrict : public TutorialStateMachine<TutorialUpgradeDistrict> {
public:
    std::string sequence;
    Link<BoolVariable> unlockMultiplier;  // shows the buy-amount button

    Stream<> OnTutorialReady() override;
};

// Its own first state: the wait for readiness ends with the state.
class TutorialUpgradeDistrict_Ready : public TutorialStep<TutorialUpgradeDistrict> {
    void OnEnter() override;
    void OnExit() override { disposable.End(); }

    Scope disposable;
};

class TutorialUpgradeDistrict_PreDialog : public TutorialStep<TutorialUpgradeDistrict> {
    void OnEnter() override { PlayDialogue(stateMachine->sequence); }
};

// Points at the upgrade button until the field has two levels, then lets the advisor explain levels.
class TutorialUpgradeDistrict_AskToUpgrade : public TutorialStep<TutorialUpgradeDistrict> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();
    void OnLevelChanged(int level);

    Ref<TutorialRenderer> building;  // seen only, like the portrait: the upgrade button is the one to tap
    Ref<TutorialRenderer> item;
    Ref<TutorialRenderer> portrait;
    Scope disposable;
};

}  // namespace Tarnvale::Hollowmere
