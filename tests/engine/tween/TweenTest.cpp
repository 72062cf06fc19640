/*
 * Runs tweens and sequences on a card in a test scene, stepping the engine by frames or seconds
 * and checking the values reached. Slide builds a linear move that does nothing until started, so
 * expected positions are plain shares of the way. Note makes callbacks that append a letter to a
 * shared string, which records both whether and in what order they ran.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

struct TweenTest : EngineTest {
    Tween Slide(float x, float seconds) { return MoveXTo(card, x, seconds).Eased(Ease::Linear); }
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    // Must stay above x, which binds to a field of this card.
    Object& card = Scene().AddChild("card");
    float& x = card.position.x;
    std::string notes;
};

TEST(EaseTest, CurvesAreUnbrokenAndKeepTheirShape) {
    // Relies on InOutBounce being the last ease; one added after it would not be covered.
    for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number) {
        const auto at = [number](int step) {
            return Progress(static_cast<Ease>(number), static_cast<float>(step) / 2000.0f);
        };
        // A step is 1/2000 of the way, so a difference above 0.04 means a jump between two pieces
        // of a curve.
        for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04) << number << " at " << step;
    }
    EXPECT_FLOAT_EQ(Progress(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Progress(Ease::InOutCubic, 0.25f), 0.0625f);
    // OutBack overshoots by a tenth near 0.58, and OutBounce first touches 1 at 1/2.75.
    EXPECT_NEAR(Progress(Ease::OutBack, 0.58f), 1.1, 0.001);
    EXPECT_NEAR(Progress(Ease::OutBounce, 1 / 2.75f), 1, 0.001);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayUnlessItRunsFromAValue) {
    Slide(100, 1).Relative().Delay(0.5f).Start(Forever());
    ScaleTo(card, 0, 1).From().Delay(0.5f).Start(Forever());
    EXPECT_EQ(card.scale, Vec2{});
    RunSeconds(0.25);
    x = 20;
    RunSeconds(0.75);
    // The move starts from the 20 set during the delay and is half done: 20 + 50. Reading the
    // start at once would give 50.
    EXPECT_NEAR(x, 70, 0.01);
    EXPECT_NEAR(card.scale.x, 0.75, 0.001);
    RunSeconds(0.5);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, ZeroLengthCompletesInTheNextStep) {
    Slide(5, 0).OnComplete([this] { Slide(9, 0).Start(Forever()); }).Start(Forever());
    EXPECT_EQ(x, 0);
    RunFrames();
    // A tween started from a completion callback waits for the next frame, or x would already be
    // 9.
    EXPECT_EQ(x, 5);
    RunFrames();
    EXPECT_EQ(x, 9);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    Sequence()
        .Append(Slide(100, 1).OnComplete(Note('a')))
        .Join(FadeTo(card, 0, 2))
        .AppendInterval(1)
        .AppendCallback(Note('c'))
        .Append(Slide(0, 1))
        .Insert(1.5f, Sequence().AppendCallback(Note('b')))
        .OnComplete(Note('d'))
        .Start(Forever());
    // The joined fade lasts until 2, so the interval ends at 3 and the last slide has run a
    // quarter: 100 falls to 75. The notes fall at 1, 1.5 and 3, and d is due at 4.
    engine->RunFrame(3.25);
    EXPECT_EQ(notes, "abc");
    EXPECT_NEAR(x, 75, 0.01);
    EXPECT_EQ(card.alpha, 0);
    engine->RunFrame(5);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, TweensAndSequencesLoopAlike) {
    struct Case {
        Loop kind;
        float inSecondLoop;
        float atEnd;
    };
    // After 1.25 loops of 100 the value is 25, 75 on the way back, or 100 + 25. The fourth Yoyo
    // loop runs backwards and so ends at 0.
    for (const Case& c : {Case{Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 400}}) {
        for (Tween tween : {Slide(100, 1), Sequence().Append(Slide(100, 1))}) {
            x = 0;
            tween.Loops(4, c.kind).Start(Forever());
            RunSeconds(1.25);
            EXPECT_NEAR(x, c.inSecondLoop, 0.01);
            RunSeconds(2.75);
            EXPECT_EQ(x, c.atEnd);
        }
    }
    Sequence().AppendCallback(Note('x')).AppendInterval(1).Loops(Endless).Start(Forever());
    // The callback stands at the start of a loop, so it runs at 0, 1 and 2.
    engine->RunFrame(2.5);
    EXPECT_EQ(notes, "xxx");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrItsOwner) {
    Scope owner;
    float value = 0;
    Sequence().AppendInterval(0.5f).Append(Slide(100, 1)).OnComplete(Note('a')).Start(Forever());
    TweenTo(value, 1, 1).OnComplete(Note('b')).Start(owner.Begin());
    // The card goes while the sequence is still in its interval, before the slide that needs it
    // has begun.
    card.Destroy();
    owner.End();
    RunSeconds(2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnTween) {
    // The callback stops the very sequence that is running it, so stepping must survive its own
    // tween ending midway.
    const auto startWith = [this](void (*stop)(const std::string&)) {
        const auto stopItself = [stop] { stop("id"); };
        Sequence().AppendCallback(stopItself).Append(Slide(100, 1)).OnComplete(Note('a')).Id("id").Start(Forever());
    };
    startWith(Tweens::Kill);
    engine->RunFrame(2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(notes, "");

    startWith(Tweens::Complete);
    RunFrames(2);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameStandsStill) {
    Frame::SetTimeScale(0);
    Slide(100, 1).InRealTime().Start(Forever());
    FadeTo(card, 0, 1).Start(Forever());
    RunSeconds(1);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(card.alpha, 1);
}

}  // namespace
}  // namespace Tarnvale
