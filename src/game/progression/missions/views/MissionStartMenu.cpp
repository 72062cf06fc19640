/*
 * Announces the running mission in a popup. OnEnabled builds the text from the mission's
 * description and progress. Confirm, reached by the button or by going back, hands the description
 * to the top bar and closes the menu.
 */
#include "game/progression/missions/views/MissionStartMenu.h"

#include <cmath>

#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "game/core/format/Tinted.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/progression/missions/MissionManager.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

std::string Colored(double number, Color color) {
    return Tinted(FormatText("{0}", {number}), color);
}

}  // namespace

void MissionStartMenu::OnEnabled() {
    // Throws std::bad_optional_access when no mission runs.
    const Mission& mission = MissionManager::Instance().currentMission.value();
    const double progress = mission.target->progress.Value();
    const double goal = mission.target->maxProgress.Value();
    // The colour goes by the exact progress: 4.9 of 5 is shown as 4, in the colour of an unmet
    // goal.
    const Color progressColor = progress < goal ? notCompletedColor : completedColor;

    // Kept without the numbers, since Confirm passes it on to the top bar.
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
