#pragma once

#include "game/lessons/FirstUse.h"
#include "game/lessons/TutorialStep.h"

namespace Tarnvale::Hollowmere {

// The first look at the army raid: the dialogue first, then the raid's popup.
class TutorialArmyAds : public TutorialStateMachine<TutorialArmyAds> {
public:
    std::string sequence;
};

class TutorialArmyAds_1 : public TutorialStep<TutorialArmyAds> {
    void OnEnter() override;
    void OnExit() override;
};

// The first look at the treasure ship: its popup opens, and the dialogue plays over it.
class TutorialLoadedChest : public TutorialStateMachine<TutorialLoadedChest> {
public:
    std::string sequence;
};

class TutorialLoadedChest_1 : public TutorialStep<TutorialLoadedChest> {
    void OnEnter() override;
};

// The first look at the no-adverts option: its popup opens, and the dialogue plays over it.
class TutorialNoAds : public TutorialStateMachine<TutorialNoAds> {
public:
    std::string sequence;
};

class TutorialNoAds_1 : public TutorialStep<TutorialNoAds> {
    void OnEnter() override;
};

// The first look at the weekly gems pass: its popup opens, and the dialogue plays over it.
class TutorialWeeklyGems : public TutorialStateMachine<TutorialWeeklyGems> {
public:
    std::string sequence;
};

class TutorialWeeklyGems_1 : public TutorialStep<TutorialWeeklyGems> {
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
