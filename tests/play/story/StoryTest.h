#pragma once

#include <functional>

#include "apps/brindlemark-play/Reach.h"
#include "apps/brindlemark-play/Story.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/blockers/BaseBlocker.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {

struct StoryTest : PlayTest {
    using Names = std::vector<std::string>;

    explicit StoryTest(const char* save = "taught") : PlayTest(Hollowmere::StartGame, {}, save) {}

    static const Lifetime& Forever() { return World::Current().Scene().UntilDestroyed(); }
    static float MapPosition() { return Find("scrollMap").Get<ScrollView>().NormalizedPosition(); }
    static bool IsBlocked() { return Find("BlockerHUD").FindBelow<UI::BaseBlocker>(); }

    // Half a second of a reader who taps whatever the story offers, and minds that its words fit.
    void ReadOn() {
        player.Wait(0.5);
        Object* button = Play::StoryButton();
        if (!button) return;
        for (const Play::ScreenItem& item : Play::ScreenItems()) EXPECT_FALSE(item.overflow) << item.path;
        player.Tap(*button);
    }

    // The finger's hand lies whole on the screen, wherever it points.
    static void ExpectTheFingerInSight() {
        const Object& hand = Find("finger/hand");
        const Rect shown = hand.CanvasRect();
        EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.Right() <= CanvasSize.x && shown.Bottom() <= CanvasSize.y)
            << "the finger at " << shown.x << ", " << shown.y << ", " << shown.width << " by " << shown.height;
    }

    // A step that waits on what a panel's header says keeps it up, long after the header's own bubble would have gone.
    void ExpectTheWordsToStay(std::string_view bubble) {
        player.Wait(6);
        EXPECT_GE(Find(bubble).scale.x, 1) << bubble << " has shrunk away";
    }

    static bool IsDark() {
        const auto& blockers = UI::BlockerHUD::Instance().blockers;
        return blockers[static_cast<int>(UI::BlockerType::Black)]->GetObject().IsLive();
    }

    // One input of a player who does what a tutorial asks: `tapTarget` taps what the finger points at, and answers
    // false when it could not yet. Otherwise the player reads on, taps the one control lit in the dark, or anywhere in
    // it, or else plays for a second (the advisor's popup, a reward, or the game that the tutorial waits for).
    void FollowTheTutorial(const std::function<bool(Object&)>& tapTarget) {
        if (Object* target = Play::TutorialTarget()) {
            if (!tapTarget(*target)) return player.Wait(0.2);
        } else if (Object* next = Play::StoryButton()) {
            player.Tap(*next);
        } else if (const auto lit = Play::TappableButtons(); IsDark() && lit.size() == 1) {
            player.Tap(*lit.front());
        } else if (IsDark()) {
            player.Tap(CanvasSize * 0.5f);
        } else {
            Do("autoplay 1");
            return;
        }
        player.Wait(0.5);
    }

    void ReadToTheEnd() {
        for (int turn = 0; Play::StoryIsPlaying(); ++turn) {
            if (turn == 100) throw std::runtime_error("The story does not end");
            ReadOn();
        }
    }
};

}  // namespace Tarnvale::Hollowmere
