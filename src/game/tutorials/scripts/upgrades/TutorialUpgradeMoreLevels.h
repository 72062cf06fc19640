#pragma once

#include "game/tutorials/TutorialStep.h"

namespace Tarnvale::Hollowmere {

class District;

// Notices, without a word on screen, that the player is bringing a district close to its next milestone.
class TutorialUpgradeMoreLevels : public TutorialStateMachine<TutorialUpgradeMoreLevels> {
public:
};

// Ends at the second report of a district within a few levels of its next milestone.
class TutorialUpgradeMoreLevels_01 : public TutorialStep<TutorialUpgradeMoreLevels> {
public:
    static constexpr int LevelsShort = 5;
    static constexpr int Reports = 2;

private:
    void OnEnter() override;
    void OnExit() override { disposables.End(); }
    void OnLevelChanged(const District& district, int level);

    Scope disposables;
    int showCnt = 0;
};

}  // namespace Tarnvale::Hollowmere
