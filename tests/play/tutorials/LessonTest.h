#pragma once

#include <gmock/gmock.h>

#include "apps/brindlemark-play/Reach.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/BaseTutorialStateMachine.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "play/story/StoryTest.h"

namespace Tarnvale::Hollowmere {

// A kingdom that has been through every tutorial so far, in which a test asks for one of them again and plays it by
// taps, checking at each raised step that the taught control alone can be tapped.
struct LessonTest : StoryTest {
    explicit LessonTest(const char* save = "taught") : StoryTest(save) {
        Do("enter");
        player.Wait(1);
    }

    static TutorialState& State() { return *Blackboard::TutorialManager().state; }
    static bool IsRunning(const std::string& id) { return State().activeTutorial.Value() == id; }
    static District& DistrictAt(int index) { return *Blackboard::DistrictManager().districts.at(index); }

    void Show(const std::string& id) {
        Blackboard::TutorialManager().ShowTutorial(id, true);
        player.Wait(0.2);
    }

    // Reads whatever is said until the finger points at a control, which alone can be tapped, and taps it.
    void PressWhatIsPointedAt(std::string_view control) {
        for (int turn = 0; turn < 100; ++turn) {
            ReadToTheEnd();
            if (const Object* target = Play::TutorialTarget(); target && target == &Find(control)) {
                EXPECT_THAT(Play::TappableButtons(), testing::ElementsAre(&Find(control))) << control << " is taught";
                ExpectTheFingerInSight();
                player.Tap(control);
                player.Wait(0.2);
                return;
            }
            player.Wait(0.2);
        }
        const Object* target = Play::TutorialTarget();
        throw std::runtime_error(
            std::string("The finger never pointed at ") + std::string(control) + " but at " +
            (target ? target->Path() : "nothing") + ", in " + State().activeTutorial.Value() + " at " +
            std::string(World::Current().Scene().FindBelow<BaseTutorialStateMachine>()->GetAnimator().CurrentState()));
    }

    // Waits for the next words and reads them to their end.
    void ReadTheNextDialogue() {
        for (int turn = 0; turn < 100 && !Play::StoryIsPlaying(); ++turn) player.Wait(0.2);
        EXPECT_TRUE(Play::StoryIsPlaying());
        ReadToTheEnd();
    }

    // A touch anywhere, for a step that waits for one.
    void TouchAnywhere() {
        ReadToTheEnd();
        player.Wait(1.2);
        player.Tap(CanvasSize * 0.5f);
        player.Wait(0.2);
    }

    // Reads on until the tutorial has gone.
    void ReadUntilCompleted(const std::string& id) {
        for (int turn = 0; turn < 60 && !(State().IsCompleted(id) && !IsRunning(id)); ++turn) {
            ReadToTheEnd();
            player.Wait(0.5);
        }
        ReadToTheEnd();
        EXPECT_TRUE(State().IsCompleted(id));
        EXPECT_FALSE(IsRunning(id));
    }
};

}  // namespace Tarnvale::Hollowmere
