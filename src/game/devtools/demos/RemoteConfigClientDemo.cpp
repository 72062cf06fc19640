/*
 * Collects attributes from the controls, requests a remote configuration with them and shows the
 * reply. The toggles set flags as they change, and the fields and sliders are read only when the
 * fetch button is pressed. OnFetchClicked stores what it sends in the members, and the client's
 * callback passes the reply to OnFetched, which fills the labels.
 */
#include "game/devtools/demos/RemoteConfigClientDemo.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "game/services/LogText.h"
#include "game/services/remoteconfig/RemoteConfigClient.h"

namespace Tarnvale::Tools::RemoteConfig::Demo {
namespace {

// Cut toward zero, as a count is read off a slider.
int WholeOf(const Slider& slider) {
    return Saturate(slider.Value().Value());
}

// Goes through the same Saturate as WholeOf, so the label shows the number that would be sent:
// 17.9 on the slider gives 17 in both places.
void ShowWhole(Text& label, float value) {
    label.SetText(std::to_string(Saturate(value)));
}

}  // namespace

void RemoteConfigClientDemo::OnStarted() {
    // The five result labels stay blank until the first reply. Each link is followed here, so each
    // must be set in the scene.
    for (Text* label : {&*assignmentIDText, &*configOriginText, &*tutorialIdText, &*enemyNumText, &*isHandsomeText}) {
        label->SetText("");
    }
}

void RemoteConfigClientDemo::OnEnabled() {
    isCustomUserAttributeToggle->isOn.Subscribe(UntilDisabled(), [this](bool on) {
        userAttributeWindow->SetActive(on);
        // This flag, not the visibility of the window, decides in OnFetchClicked whether the
        // fields count.
        isCustomUserAttribute = on;
    });
    isCustomAppAttributeToggle->isOn.Subscribe(UntilDisabled(), [this](bool on) {
        appAttributeWindow->SetActive(on);
        isCustomAppAtributes = on;
    });
    ageSlider->Value().Subscribe(UntilDisabled(), [this](float value) { ShowWhole(*ageText, value); });
    levelSlider->Value().Subscribe(UntilDisabled(), [this](float value) { ShowWhole(*levelText, value); });
    fetchConfigsBtn->OnClick().Subscribe(UntilDisabled(), [this] { OnFetchClicked(); });
}

void RemoteConfigClientDemo::OnFetchClicked() {
    // With the flag off, a default record is sent (empty name, age 0, no credit card), whatever
    // the fields still hold. The braces fill the members by position, so their order in the struct
    // matters.
    userAttributes = isCustomUserAttribute ? CustomUserAttributes{nameField->GetText(), WholeOf(*ageSlider),
                                                                  hasCreditCardToggle->isOn.Value()}
                                           : CustomUserAttributes{};
    appAttributes = isCustomAppAtributes ? CustomAppAttributes{latestStageIdField->GetText(), WholeOf(*levelSlider),
                                                               hasDefeatedBossToggle->isOn.Value()}
                                         : CustomAppAttributes{};
    customUserId = customUserIdField->GetText();
    Log::Info("userAttribute : {} || appAttribute {}", userAttributes.ToString(), appAttributes.ToString());
    RemoteConfigClient::Instance().FetchConfigs(
        userAttributes, appAttributes, customUserId, UntilDestroyed(),
        [this](Platform::ConfigOrigin origin, const Platform::RemoteConfiguration& configuration) {
            OnFetched(origin, configuration);
        });
}

void RemoteConfigClientDemo::OnFetched(Platform::ConfigOrigin origin,
                                       const Platform::RemoteConfiguration& configuration) {
    assignmentIDText->SetText("AssignmentID: " + configuration.assignmentId);
    configOriginText->SetText("Config Origin: " + std::string(EnumName(origin)));
    // The second argument stands in for a key that the configuration lacks, so "Enemy Num: 0" can
    // mean a real zero or no such key.
    tutorialIdText->SetText("Tutorial ID: " + configuration.GetString("tutorialID", ""));
    enemyNumText->SetText(fmt::format("Enemy Num: {}", configuration.GetInt("enemyNum", 0)));
    isHandsomeText->SetText(fmt::format("Is Handsome: {}", LogText::Of(configuration.GetBool("isHandsome", false))));
}

}  // namespace Tarnvale::Tools::RemoteConfig::Demo
