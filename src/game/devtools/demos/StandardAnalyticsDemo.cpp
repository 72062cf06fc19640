/*
 * Binds a panel of buttons to the StandardAnalytics calls, so that each kind of event can be sent
 * by hand with random values. OnCreated fills the drop-down of ad actions, and OnEnabled binds the
 * buttons, reading that drop-down when the ads button is pressed. The helpers above them draw the
 * numbers, build the numbered ids and choose between earning and spending. Two further buttons
 * raise failures on purpose.
 */
#include "game/devtools/demos/StandardAnalyticsDemo.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "game/services/analytics/tool/AnalyticsUtility.h"
#include "game/services/analytics/tool/StandardAnalytics.h"

namespace Tarnvale::Tools::Analytics::Demo {
namespace {

constexpr float MostFloatCurrency = 1.1231231e9f;
constexpr double MostDoubleCurrency = 1123222131123123.4;

// From `low` to `high`, both included.
int Roll(int low, int high) {
    // Below leaves out its bound, so one is added to reach `high`: Roll(1, 9) draws 0 to 8 from
    // Below(9) and returns 1 to 9.
    return low + Random::Below(high - low + 1);
}

std::string Numbered(std::string_view prefix, int low, int high) {
    return fmt::format("{}{}", prefix, Roll(low, high));
}

StandardAnalytics& Tool() {
    return StandardAnalytics::Instance();
}

void SendFloatCurrency(bool earns) {
    const float amount = Random::Between(0, MostFloatCurrency);
    const std::string type = Numbered("item_", 0, 4);
    const std::string id = Numbered("itemId_", 0, 4);
    // Both sends return void, so returning the first one ends the function before the spending
    // call.
    if (earns) return Tool().SendEarnVirtualCurrency("coins", amount, type, id, GenerateRandomParameters());
    Tool().SendSpendVirtualCurrency("coins", amount, type, id, GenerateRandomParameters());
}

void SendDoubleCurrency(bool earns) {
    // Drawn as a double from the start: a float keeps only about seven significant digits and
    // would round off the lower digits of amounts this large.
    const double amount = AnalyticsUtility::GetRandomNumber(0, MostDoubleCurrency);
    const std::string type = Numbered("item_", 0, 4);
    const std::string id = Numbered("itemId_", 0, 4);
    if (earns) return Tool().SendEarnVirtualCurrency("coins-double", amount, type, id, GenerateRandomParameters());
    Tool().SendSpendVirtualCurrency("coins-double", amount, type, id, GenerateRandomParameters());
}

// What a missing object leaves behind: a handle to nothing, which cannot be followed.
void FollowEmptyHandle() {
    const Ref<Object> nothing;
    nothing->SetActive(true);
}

}  // namespace

AnalyticsParameters GenerateRandomParameters() {
    // Covers four kinds of value in one set: a text, a whole number, a flag and a fraction. The
    // text is made a std::string so that it is not passed as a bare character pointer. Below(2)
    // gives 0 or 1, so isDead can go either way.
    return {{"enemyName", std::string("El Diablo")},
            {"damage", Roll(1, 9998)},
            {"isDead", Random::Below(2) == 1},
            {"points", Random::Between(1, 333)}};
}

void StandardAnalyticsDemo::OnCreated() {
    std::vector<std::string> actions;
    // The options follow the order of EnumValues, and the ads button relies on that order to turn
    // a selected index back into an action.
    for (const AdsEventAction action : EnumValues<AdsEventAction>()) actions.emplace_back(EnumName(action));
    adsActionDropdown->SetOptions(std::move(actions));
}

void StandardAnalyticsDemo::OnEnabled() {
    Bind(*constructDependenciesButton, [] { Tool().ConstructDependencies(); });
    // Construction and initialization are separate presses, so the tester decides their order and
    // can send events before or after them.
    Bind(*initializeButton, [] { Tool().Initialize(); });
    Bind(*sendCustomEventButton, [] { Tool().SendCustomEvent("test_custom_event", GenerateRandomParameters()); });
    Bind(*firstOpenButton, [] { Tool().SendFirstOpen(); });
    Bind(*levelStartButton, [] { Tool().SendLevelStart(Numbered("test_level_", 1, 9), GenerateRandomParameters()); });
    Bind(*levelCompleteButton,
         [] { Tool().SendLevelComplete(Numbered("test_level_", 1, 9), GenerateRandomParameters()); });
    Bind(*playerLevelUpButton, [] { Tool().SendPlayerLevelUp(Roll(1, 9), GenerateRandomParameters()); });
    Bind(*tutorialStartButton,
         [] { Tool().SendTutorialStart(Numbered("test_tutorial_", 1, 9), GenerateRandomParameters()); });
    Bind(*tutorialStepButton,
         [] { Tool().SendTutorialStep(Numbered("test_tutorial_", 1, 9), Roll(1, 4), GenerateRandomParameters()); });
    Bind(*tutorialEndButton,
         [] { Tool().SendTutorialEnd(Numbered("test_tutorial_", 1, 9), GenerateRandomParameters()); });
    Bind(*achievementUnlockedButton,
         [] { Tool().SendAchievementUnlocked(Numbered("test_achievement_", 1, 9), GenerateRandomParameters()); });
    Bind(*sendFirstPurchaseEventButton, [] { Tool().SendFirstPurchase(TestProductId, 9999); });
    Bind(*earnVirtualCurrencyButton, [] { SendFloatCurrency(true); });
    Bind(*spendVirtualCurrencyButton, [] { SendFloatCurrency(false); });
    Bind(*earnVirtualCurrencyDoubleButton, [] { SendDoubleCurrency(true); });
    Bind(*spendVirtualCurrencyDpubleButton, [] { SendDoubleCurrency(false); });
    Bind(*sendAdsEventButton, [this] {
        // The index of the selected option is cast straight to the enum. This holds only while the
        // values of AdsEventAction count up from 0 in the order in which OnCreated listed them; a
        // gap or an explicit value would send a different action.
        const auto action = static_cast<AdsEventAction>(adsActionDropdown->Value().Value());
        Tool().SendAdsEvent(Random::Below(2) == 1, action, Numbered("test_ads_placement_", 1, 9));
    });
    // The exception leaves the handler uncaught by this class, so it travels on to the code that
    // runs the click.
    Bind(*basicExceptionButton, [] { throw std::runtime_error("I am a test exception!"); });
    Bind(*nullReferenceExceptionButton, [] { FollowEmptyHandle(); });
}

// A binding ends when the component is disabled, so that enabling it again binds each button once.
void StandardAnalyticsDemo::Bind(Button& button, std::function<void()> handler) const {
    button.OnClick().Subscribe(UntilDisabled(), std::move(handler));
}

}  // namespace Tarnvale::Tools::Analytics::Demo
