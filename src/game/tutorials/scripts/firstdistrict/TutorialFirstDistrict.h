#pragma once

#include <array>

#include "game/economy/districts/District.h"
#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Buying the first district, watching its first cycle and collecting its coins.
class TutorialFirstDistrict : public TutorialStateMachine<TutorialFirstDistrict> {
public:
    std::array<std::string, 3> sequences;  // before the purchase, about the coins, after the first collection
    Link<BoolVariable> unlockBuyView;      // shows the buy panels of the district table
};

// Takes the dark away that the intro left, and tells what comes.
class TutorialFirstDistrict_PreDialog : public TutorialStep<TutorialFirstDistrict> {
    void OnEnter() override;
};

// Points at the first district's buy button until it is bought. The building stays lifted for the collection.
class TutorialFirstDistrict_Buy : public TutorialStep<TutorialFirstDistrict> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> buy;
    Scope disposable;
};

// The same purchase, for a graph that has the camera find the row itself, and without a blocker.
class TutorialFirstDistrict_02 : public TutorialStep<TutorialFirstDistrict> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> buy;
    Scope disposable;
};

// Shows the coin counter while the advisor speaks of it.
class TutorialFirstDistrict_ShowCoins : public TutorialStep<TutorialFirstDistrict> {
    void OnEnter() override;
    void OnExit() override;

    Ref<TutorialRenderer> coinsObject;
};

// Waits for the first cycle to end, then points at the coins to collect.
class TutorialFirstDistrict_WaitForClaim : public TutorialStep<TutorialFirstDistrict> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();
    void OnCycleComplete();

    Ref<District> district;
    Ref<TutorialRenderer> item;
    Ref<TutorialRenderer> claim;
    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> coin;
    Scope disposables;
};

class TutorialFirstDistrict_PostDialog : public TutorialStep<TutorialFirstDistrict> {
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
