/*
 * Checks what a player sees of a tutorial: the highlight that lifts an object, the finger that
 * points at it and the advisor's popup. The highlight and finger tests work on a buy button of the
 * entered game. The finger is one shared object that becomes a child of whatever it points at, so
 * it has to be brought home when it is reset or when its target goes.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/tutorials/presentation/TutorialGuyMenu.h"
#include "game/tutorials/presentation/TutorialRenderer.h"
#include "game/ui/Layers.h"
#include "game/ui/blockers/BaseBlocker.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

struct TutorialPresentationTest : PlayTest {
    // A reference must be bound in the initializer list, so the comma operator enters the game
    // first and only then looks up the button.
    TutorialPresentationTest() : target((Do("enter"), Play::Find("district_001/buyButton"))) {}

    Object& target;
};

TEST_F(TutorialPresentationTest, AHighlightLiftsItsObjectAndEveryRemovalIsSafe) {
    Ref<TutorialRenderer> highlight = TutorialRenderer::Add(target);
    EXPECT_EQ(target.layer, UI::Layers::Tutorial + 5);
    highlight->SetSortingOrder(10);
    EXPECT_EQ(target.layer, UI::Layers::Tutorial + 10);
    // An order this high is held below the dialogue layer and not taken as it is.
    highlight->SetSortingOrder(99);
    EXPECT_LT(*target.layer, UI::Layers::Dialogue) << "a dialogue stays above every highlight";

    EXPECT_EQ(TutorialRenderer::Take(target), highlight) << "a later step takes the one that was left";
    // A second handle to the same highlight. The removal is repeated through it, at once and again
    // after a wait, and the repeats must do no harm.
    Ref<TutorialRenderer> again = highlight;
    TutorialRenderer::Remove(highlight);
    TutorialRenderer::Remove(again);
    player.Wait(0.1);
    TutorialRenderer::Remove(again);
    EXPECT_FALSE(target.layer.has_value());

    Ref<TutorialRenderer> taken = TutorialRenderer::Take(target);
    EXPECT_TRUE(taken) << "a step that finds none adds one";
    TutorialRenderer::Remove(taken);

    // Both hold the taps off, so removing one changes nothing and removing the last gives them
    // back.
    Ref<TutorialRenderer> seen = TutorialRenderer::AddToSee(target);
    Ref<TutorialRenderer> seenAgain = TutorialRenderer::AddToSee(target);
    EXPECT_FALSE(target.takesTaps);
    TutorialRenderer::Remove(seen);
    player.Wait(0.1);
    EXPECT_FALSE(target.takesTaps) << "the other one still holds them";
    TutorialRenderer::Remove(seenAgain);
    player.Wait(0.1);
    EXPECT_TRUE(target.takesTaps);
}

TEST_F(TutorialPresentationTest, TheFingerFollowsItsTargetAndComesBackWhenItGoes) {
    FingerPointer& pointer = FingerPointer::Instance();
    pointer.Place(target, true);
    EXPECT_EQ(pointer.finger->Parent(), &target);
    EXPECT_TRUE(pointer.finger->IsLive());
    EXPECT_EQ(pointer.finger->tilt, 180);
    // The pivot is the fingertip: pivot times size is its place within the finger, and ToCanvas
    // carries it to the screen. It must meet the target's centre even with the finger turned by
    // 180.
    const Vec2 tip = pointer.finger->ToCanvas()(pointer.finger->pivot * pointer.finger->Size());
    EXPECT_NEAR(tip.x, target.CanvasRect().Center().x, 0.5);
    EXPECT_NEAR(tip.y, target.CanvasRect().Center().y, 0.5);

    pointer.Reset();
    EXPECT_EQ(pointer.finger->Parent(), &pointer.GetObject());
    EXPECT_FALSE(pointer.finger->IsActive());

    Object& doomed = World::Current().Scene().AddChild("doomed");
    // The finger refuses what cannot be tapped, so the child needs a button.
    doomed.Add<Button>();
    pointer.Place(doomed);
    // The finger is a child of doomed at this moment and would be destroyed with it if it were not
    // moved out in time.
    doomed.Destroy();
    player.Wait(0.1);
    EXPECT_TRUE(pointer.finger) << "the finger outlives what it pointed at";
    EXPECT_FALSE(pointer.finger->IsActive());
}

TEST_F(TutorialPresentationTest, TheAdvisorsPopupClosesAlikeByItsButtonAndTheBackKey) {
    for (const bool byButton : {true, false}) {
        // The counters are new in each round, so both ways of closing are counted from zero.
        int calls = 0;
        int closings = 0;
        Scope listening;
        UI::TutorialGuyMenu::OnClosed().Subscribe(listening.Current(), [&] { ++closings; });
        UI::TutorialGuyMenu::Open("Mayors", "A mayor works while you are away.", [&] { ++calls; });
        player.Wait(0.5);
        if (byButton) {
            player.Tap("TutorialGuyMenu/okayButton");
        } else {
            player.Back();
        }
        player.Wait(0.5);
        EXPECT_EQ(calls, 1) << byButton;
        EXPECT_EQ(closings, 1) << byButton;
        EXPECT_FALSE(UI::TutorialGuyMenu::IsOpen());
    }
}

// A finger on what cannot be tapped would leave a dark screen with nothing to do: it is refused, and the screen is
// given back. A control that is hidden a moment, as a card opens, is waited for.
TEST_F(TutorialPresentationTest, TheFingerRefusesWhatCannotBeTappedAndGivesTheScreenBack) {
    FingerPointer& pointer = FingerPointer::Instance();
    Button& button = target.Get<Button>();
    // Points at the target under a black blocker and tells whether the error in why was logged
    // within three seconds. After a refusal the finger must be hidden and the blocker down,
    // otherwise the blocker stays up. Reset and Hide clear both for the next call.
    const auto refused = [&](const char* why) {
        UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
        pointer.Place(target);
        player.Wait(3);
        const bool isRefused = TestLog::TakeError(why);
        EXPECT_FALSE(pointer.finger->IsActive() && isRefused);
        EXPECT_EQ(UI::BlockerHUD::Instance().blockers[3]->GetObject().IsLive(), !isRefused);
        pointer.Reset();
        UI::BlockerHUD::Instance().Hide();
        return isRefused;
    };
    button.interactable.Set(false);
    EXPECT_TRUE(refused("buyButton: it is locked or disabled"));
    button.interactable.Set(true);
    target.SetActive(false);
    EXPECT_TRUE(refused("buyButton: it stays hidden"));
    target.SetActive(true);
    // Shown and enabled again, the button is accepted. The name alone is the part that both
    // messages above share.
    EXPECT_FALSE(refused("buyButton"));

    // One second of hiding is forgiven, while the refusal above came within three, so the patience
    // for a hidden control ends somewhere between.
    target.SetActive(false);
    pointer.Place(target);
    player.Wait(1);
    target.SetActive(true);
    player.Wait(3);
    EXPECT_TRUE(pointer.finger->IsLive()) << "shown with its target";
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
