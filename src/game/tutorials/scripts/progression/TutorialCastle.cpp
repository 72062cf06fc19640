/*
 * Leads the player from the map into the castle popup and tells of it there. One step centers the
 * map, lifts the castle button over black and waits for the popup; the next waits behind an
 * invisible blocker, stops the popup's animation and runs the second sequence. The story moves on
 * only once that sequence has ended.
 */
#include "game/tutorials/scripts/progression/TutorialCastle.h"

#include <utility>

#include "engine/scene/Timers.h"
#include "game/core/settings/PlayerData.h"
#include "game/economy/districts/views/CastleMenu.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/map/WorldUI.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr float ToTheCastle = 1;

}  // namespace

void TutorialCastle_02::OnEnter() {
    const Lifetime untilLeft = UntilStateLeft();
    UI::MapScrollingManager::Instance().CenterToCastle(
        false,
        [this, untilLeft] {
            if (!untilLeft.IsOver()) Raise();
        },
        ToTheCastle);
}

void TutorialCastle_02::Raise() {
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    Object& button = *UI::WorldUI::Instance().castleButton;
    castle = TutorialRenderer::Add(button);
    FingerPointer::Instance().Place(button);
    UI::CastleMenu::OnOpen().First().Subscribe(disposable.Begin(UntilStateLeft()), [this] {
        // The animation runs on into the next step, which turns it off 2 seconds after it is
        // entered.
        UI::CastleMenu::Instance()->EnableAnimation(true);
        FinishStep();
        disposable.End();
    });
}

void TutorialCastle_02::OnExit() {
    UI::BlockerHUD::Instance().Hide();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(castle);
    disposable.End();
}

void TutorialCastle_03::OnEnter() {
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Invisible);
    After(UntilStateLeft(), Settle, [this] {
        if (UI::CastleMenu* popup = UI::CastleMenu::Instance()) popup->EnableAnimation(false);
        UI::BlockerHUD::Instance().Hide();
        Sequence::Named(stateMachine->sequences[1]).RunSequence(UntilStateLeft(), [this] {
            isTold = true;
            FinishStep();
        });
    });
}

// Like every chapter, it comes with its story.
void TutorialCastle_03::OnExit() {
    // The exchange clears the flag as it reads it, so one telling moves the story once, and a step
    // left before the sequence ends moves nothing.
    if (std::exchange(isTold, false)) Blackboard::Player().level->NextStory();
}

}  // namespace Tarnvale::Hollowmere
