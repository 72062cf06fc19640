#pragma once

#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"

namespace Tarnvale::Hollowmere {

namespace SecondDistrictTutorial {
inline constexpr const char* District = "district_002";
// What the tutorial tops the coins up to: enough for that district, which content must not price higher.
inline constexpr double Coins = 61;
}  // namespace SecondDistrictTutorial

// Buying the second district, with the coins it takes.
class TutorialSecondDistrict : public TutorialStateMachine<TutorialSecondDistrict> {
public:
    std::string beforeBuySequence;
    std::string afterBuySequence;
};

// Tops the coins up to the second district's price, then tells of it.
class TutorialSecondDistrict_01 : public TutorialStep<TutorialSecondDistrict> {
    void OnEnter() override;
};

// Points at the second district's buy button whenever it can be bought, until it is.
class TutorialSecondDistrict_02 : public TutorialStep<TutorialSecondDistrict> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> buy;
    Scope disposables;
};

class TutorialSecondDistrict_03 : public TutorialStep<TutorialSecondDistrict> {
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
