/*
 * Declares a panel whose controls choose the attributes of a remote configuration request and
 * whose labels show the reply. The toggles drive the two flags, and a press of the button turns
 * flags, fields and sliders into the stored records and sends them.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/demos/CustomAttributes.h"

namespace Tarnvale::Platform {
// Declaring these two types is enough, since they serve here only as parameters of OnFetched. An
// enum class declared without an underlying type uses int, so its definition must not name a
// different one.
enum class ConfigOrigin;
struct RemoteConfiguration;
}  // namespace Tarnvale::Platform

namespace Tarnvale::Tools::RemoteConfig::Demo {

// Fetches the remote configuration with attributes of the developer's choosing, and shows three test keys.
class RemoteConfigClientDemo : public Component {
public:
    Link<Toggle> isCustomUserAttributeToggle;
    Link<Toggle> isCustomAppAttributeToggle;

    Link<Object> userAttributeWindow;
    Link<TextField> nameField;
    Link<Slider> ageSlider;
    Link<Text> ageText;
    Link<Toggle> hasCreditCardToggle;

    Link<Object> appAttributeWindow;
    Link<TextField> latestStageIdField;
    Link<Slider> levelSlider;
    Link<Text> levelText;
    Link<Toggle> hasDefeatedBossToggle;

    Link<TextField> customUserIdField;
    Link<Button> fetchConfigsBtn;

    Link<Text> assignmentIDText;
    Link<Text> configOriginText;
    Link<Text> tutorialIdText;
    Link<Text> enemyNumText;
    Link<Text> isHandsomeText;

    bool isCustomUserAttribute = false;
    bool isCustomAppAtributes = false;
    // These three hold what the last press sent and are overwritten by the next one; editing a
    // control does not change them.
    CustomUserAttributes userAttributes;
    CustomAppAttributes appAttributes;
    std::string customUserId;

    void OnFetchClicked();

private:
    void OnEnabled() override;
    void OnStarted() override;

    void OnFetched(Platform::ConfigOrigin origin, const Platform::RemoteConfiguration& configuration);
};

}  // namespace Tarnvale::Tools::RemoteConfig::Demo
