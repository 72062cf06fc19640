#pragma once

#include <array>
#include <optional>

#include "game/economy/districts/District.h"
#include "game/tutorials/TutorialStep.h"
#include "game/tutorials/presentation/TutorialRenderer.h"
#include "game/tutorials/scripts/HeaderLineStep.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Renovations: the bakery is shown as it was found and as it is now, and then the upgrade panel that sells them.
class TutorialRenovation : public TutorialStateMachine<TutorialRenovation> {
public:
    static constexpr int BakeryRow = 2;
    static constexpr const char* BakeryId = "district_003";

    Link<BoolVariable> unlockMenuRenovation;  // renovations can be bought
    Link<BoolVariable> unlockMenuUpgrade;     // the upgrades tab is open
    std::array<std::string, 3> sequences;

    // The bakery is shown unbuilt for a moment, and then as it was: a bakery that was not bought stays so.
    void ShowBakeryUnbuilt();
    void ShowBakeryAsFound();

    // The bakery and its mayor, shown from step 2 to step 4 and not to be tapped meanwhile.
    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> mayor;

private:
    void OnDestroyed() override;

    struct Found {
        Ref<District> bakery;
        bool isPurchased = false;
        bool buyPanelShown = false;
    };
    std::optional<Found> found;
};

class TutorialRenovation_01 : public TutorialStep<TutorialRenovation> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[0]); }
};

// The bakery as it was found. Its highlights stay for step 4.
class TutorialRenovation_02 : public TutorialStep<TutorialRenovation> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();
};

class TutorialRenovation_03 : public TutorialStep<TutorialRenovation> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[1]); }
};

// The bakery as it is.
class TutorialRenovation_04 : public TutorialStep<TutorialRenovation> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> mayor;
};

class TutorialRenovation_05 : public TutorialStep<TutorialRenovation> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[2]); }
};

// Unlocks renovations, and the tab that sells them if the bakery came before the first mayor, and points at the tab
// until the panel opens.
class TutorialRenovation_06 : public TutorialStep<TutorialRenovation> {
    void OnEnter() override;
    void OnExit() override;

    Ref<TutorialRenderer> tab;
    Scope disposable;
};

class TutorialRenovationHeaderStep : public HeaderLineStep<TutorialRenovation> {
protected:
    using HeaderLineStep::HeaderLineStep;

private:
    Object& Top() const override;
    FSM::StateMachine& Speech() const override;
    const char* BubbleTween() const override;
};

class TutorialRenovation_07 : public TutorialRenovationHeaderStep {
public:
    TutorialRenovation_07() : TutorialRenovationHeaderStep("Tutorial 1") {}
};

class TutorialRenovation_08 : public TutorialRenovationHeaderStep {
public:
    TutorialRenovation_08() : TutorialRenovationHeaderStep("Tutorial 2") {}
};

}  // namespace Tarnvale::Hollowmere
