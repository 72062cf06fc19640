#pragma once

#include "game/tutorials/TutorialStep.h"

namespace Tarnvale::Hollowmere {

// Notices, without a word on screen, the districts that the player is bringing close to their next milestone.
class TutorialUpgradeMoreLevels : public TutorialStateMachine<TutorialUpgradeMoreLevels> {
public:
};

// Reports the districts within a few levels of their next milestone as it finds them, and ends at once. It never
// waits for a level: a lesson that shows nothing would hold every queued lesson, and the back key, for as long as the
// player plays elsewhere, and a buy of ten levels can jump over the few levels that it would wait for.
class TutorialUpgradeMoreLevels_01 : public TutorialStep<TutorialUpgradeMoreLevels> {
public:
    static constexpr int LevelsShort = 5;
    static constexpr int Reports = 2;

private:
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
