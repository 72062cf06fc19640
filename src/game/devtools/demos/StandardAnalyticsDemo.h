#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/services/analytics/tool/AnalyticsParameters.h"

namespace Tarnvale::Tools::Analytics::Demo {

// A test event's values: a name, and a random damage, death and score.
AnalyticsParameters GenerateRandomParameters();

// Sends every kind of event through the analytics tool, one button each, with test values.
class StandardAnalyticsDemo : public Component {
public:
    Link<Button> constructDependenciesButton;
    Link<Button> initializeButton;
    Link<Button> sendCustomEventButton;
    Link<Button> firstOpenButton;
    Link<Button> levelStartButton;
    Link<Button> levelCompleteButton;
    Link<Button> playerLevelUpButton;
    Link<Button> tutorialStartButton;
    Link<Button> tutorialStepButton;
    Link<Button> tutorialEndButton;
    Link<Button> achievementUnlockedButton;
    Link<Dropdown> adsActionDropdown;  // its option index is the action
    Link<Button> sendAdsEventButton;
    Link<Button> sendFirstPurchaseEventButton;
    Link<Button> earnVirtualCurrencyButton;
    Link<Button> spendVirtualCurrencyButton;
    Link<Button> earnVirtualCurrencyDoubleButton;
    Link<Button> spendVirtualCurrencyDpubleButton;
    Link<Button> basicExceptionButton;
    Link<Button> nullReferenceExceptionButton;

    static constexpr char TestProductId[] = "demo_test_product";

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Bind(Button& button, std::function<void()> handler) const;
};

}  // namespace Tarnvale::Tools::Analytics::Demo
