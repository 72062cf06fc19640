/*
 * Builds a scene for trying the analytics calls by hand. BuildAnalyticsDemo sets up the scene's
 * own analytics services, then lays out three grids and stores their controls in the fields of a
 * StandardAnalyticsDemo. No click handlers are attached here, so the fields are the whole link
 * between the controls and that component.
 */
#include "game/devtools/demos/StandardAnalyticsDemo.h"
#include "game/services/analytics/tool/StandardAnalytics.h"
#include "scenes/devtools/DemoStage.h"
#include "scenes/services/StartUpServices.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace Tools::Analytics;
using Demo::StandardAnalyticsDemo;

constexpr float AnalyticsButtonHeight = 128;

// The demonstration's own tool, which sends and tells of every call, so that each button reaches all four adapters.
void AddLoudAnalytics(Object& scene) {
    // The const covers the handle and not the service behind it, so the two switches change the
    // services that the scene uses.
    for (const auto& service : AddAnalytics(scene).services) {
        service->isSendAnalytics = true;
        service->isLogged = true;
    }
}

void BuildAnalyticsDemo(Object& scene) {
    AddLoudAnalytics(scene);
    const auto stage = Kit::DemoStage(scene, Term("Demo/AnalyticsTitle"));
    auto& demo = scene.Add<StandardAnalyticsDemo>();

    // The numbers are columns, cell height and rows: the dropdown and its send button fill the
    // single row of two.
    Object& adverts = Kit::ButtonGrid(stage.body, "adverts", 2, AnalyticsButtonHeight, 1);
    demo.adsActionDropdown = Kit::Dropdown(adverts, "adsActionDropdown", Kit::Sized(0, AnalyticsButtonHeight));
    demo.sendAdsEventButton = Kit::DemoButton(adverts, "sendAdsEventButton");

    // Sixteen buttons in two columns take exactly eight rows; a seventeenth would need the row
    // count raised to nine.
    Object& events = Kit::ButtonGrid(stage.body, "events", 2, AnalyticsButtonHeight, 8);
    // The stated return type keeps the result a reference to the button in the grid. Without it
    // the lambda would return a Button by value, and the fields would not refer to the one on
    // screen.
    const auto button = [&events](const std::string& name) -> Button& { return Kit::DemoButton(events, name); };
    demo.constructDependenciesButton = button("constructDependenciesButton");
    demo.initializeButton = button("initializeButton");
    demo.sendCustomEventButton = button("sendCustomEventButton");
    demo.firstOpenButton = button("firstOpenButton");
    demo.levelStartButton = button("levelStartButton");
    demo.levelCompleteButton = button("levelCompleteButton");
    demo.playerLevelUpButton = button("playerLevelUpButton");
    demo.achievementUnlockedButton = button("achievementUnlockedButton");
    demo.tutorialStartButton = button("tutorialStartButton");
    demo.tutorialStepButton = button("tutorialStepButton");
    demo.tutorialEndButton = button("tutorialEndButton");
    demo.sendFirstPurchaseEventButton = button("sendFirstPurchaseEventButton");
    demo.earnVirtualCurrencyButton = button("earnVirtualCurrencyButton");
    demo.spendVirtualCurrencyButton = button("spendVirtualCurrencyButton");
    demo.earnVirtualCurrencyDoubleButton = button("earnVirtualCurrencyDoubleButton");
    demo.spendVirtualCurrencyDpubleButton = button("spendVirtualCurrencyDpubleButton");

    Object& errors = Kit::ButtonGrid(stage.body, "errors", 2, AnalyticsButtonHeight, 1);
    demo.basicExceptionButton = Kit::DemoButton(errors, "basicExceptionButton", Kit::Danger);
    demo.nullReferenceExceptionButton = Kit::DemoButton(errors, "nullReferenceExceptionButton", Kit::Danger);
}

}  // namespace

void RegisterAnalyticsDemo() {
    // The "analytics" row of the demonstration table holds this same name, so the two must change
    // together.
    Templates::Register("StandardAnalyticsDemo", BuildAnalyticsDemo);
}

}  // namespace Tarnvale::Hollowmere
