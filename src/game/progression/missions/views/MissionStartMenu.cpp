#include "game/progression/missions/views/MissionStartMenu.h"

#include <cmath>

#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "game/progression/missions/MissionManager.h"
#include "game/ui/hud/MainMenuHUD.h"
#include "game/ui/hud/TopUIMenu.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

std::string Colored(double number, Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    return FormatText("<color=#{0}>{1}</color>", {hex, number});
}

}  // namespace

void MissionStartMenu::OnEnabled() {
    const Mission& mission = MissionManager::Instance().currentMission.value();
    const double progress = mission.target->progress.Value();
    const double goal = mission.target->maxProgress.Value();
    const Color progressColor = progress < goal ? notCompletedColor : completedColor;

    missionText = mission.config->Description();
    view->missionText->SetText(fmt::format("{}\n{}/{}", missionText, Colored(std::floor(progress), progressColor),
                                           Colored(goal, maxProgressColor)));
    view->missionIcon->SetSprite(Sprite::Load(mission.config->icon));
    view->confirmButton->OnClick().Subscribe(UntilDisabled(), [this] { Confirm(); });

    view->backdrop->scale = {};
    ScaleTo(*view->backdrop, 1, 0.25f).Start(UntilDisabled());
}

void MissionStartMenu::Confirm() {
    MainMenuHUD::Instance().topUI->topUIView->ShowMissionProgress(missionText);
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
