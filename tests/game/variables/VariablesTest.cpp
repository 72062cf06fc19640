/*
 * Pins down what listeners, references, collections and labels see when a shared value changes.
 * The notification tests gather calls in one list and compare it whole, so the order of calls
 * counts as much as their values. A variable tells a new listener its current value on
 * registration, whereas a plain event waits for its next raise.
 */
#include <gmock/gmock.h>

#include "game/variables/PlumeSettings.h"
#include "game/variables/SharedAssets.h"
#include "game/variables/types/Aliases.h"
#include "game/variables/values/TextSetter.h"
#include "support/EngineTest.h"

namespace PlumeAssets {
namespace {

using namespace Tarnvale;
using testing::ElementsAre;

struct VariablesTest : EngineTest {
    void Hear(int value) { heard.push_back(value); }
    void HearRaise() { heard.push_back(-1); }

    std::vector<int> heard;
    IntVariable number;
    // In a TEST_F body, this points to a generated subclass, so self supplies a pointer of the
    // class that declares the listener methods.
    VariablesTest* const self = this;
};

TEST_F(VariablesTest, TheSameMethodIsRegisteredOnceButToldTheValueEachTime) {
    number.Set(5);
    number.AddListener(Forever(), {self, &VariablesTest::HearRaise});
    number.AddListener(Forever(), {self, &VariablesTest::Hear});
    number.AddListener(Forever(), {self, &VariablesTest::Hear});
    number.Set(5);
    number.RemoveListener({self, &VariablesTest::Hear});
    number.Set(6);
    // Registering gives -1, 5, 5. The repeated Set(5) still raises and gives 5, then -1: listeners
    // that take the value come first. After the single removal, Set(6) gives only -1.
    EXPECT_THAT(heard, ElementsAre(-1, 5, 5, 5, -1, -1));
}

TEST_F(VariablesTest, EachListenerGetsTheValueOfItsOwnRaise) {
    number.AddListener(Forever(), [this](int value) {
        if (value == 1) number.Set(2);
    });
    number.AddListener(Forever(), {self, &VariablesTest::Hear});
    number.Set(1);
    // Registering gives 0. The first listener answers 1 by setting 2, and that inner raise reaches
    // Hear before the outer one carries its 1 there.
    EXPECT_THAT(heard, ElementsAre(0, 2, 1));
    EXPECT_EQ(number.Value(), 2);
}

TEST_F(VariablesTest, ARaiseSkipsListenersRemovedOrAddedDuringIt) {
    PlumeSettings::Instance().showDebugWhenEventRaised = true;
    IntGameEvent event;
    event.name = "bell";
    event.AddListener(Forever(), [&](int) {
        event.RemoveListener({self, &VariablesTest::Hear});
        event.AddListener(Forever(), [this](int value) { Hear(value * 10); });
    });
    event.AddListener(Forever(), {self, &VariablesTest::Hear});
    event.Raise(1);
    event.Raise(2);
    // The first raise reaches neither the removed Hear nor the new lambda. The second reaches the
    // lambda added by the first, 2 * 10 = 20, but not the one added meanwhile.
    EXPECT_THAT(heard, ElementsAre(20));
    EXPECT_TRUE(TestLog::Contains("bell Game Event Raised"));
}

TEST_F(VariablesTest, AListenerComponentIsRegisteredWhileEnabled) {
    Object& object = Scene().AddSleepingChild("listener");
    auto& listener = object.Add<GameEventListener>();
    listener.gameEvent = number;
    listener.response.Subscribe(Forever(), [this] { Hear(number); });
    object.Wake();
    object.SetActive(false);
    number.Set(1);
    object.SetActive(true);
    number.Set(2);
    // Waking registers the component, which is told 0. The 1 set while it was inactive arrives on
    // reactivation.
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
}

TEST_F(VariablesTest, AReferenceWrittenWithoutAVariableStaysConstant) {
    IntReference early, late;
    early.variable = number;
    early.CreateCopy().Set(3);
    late.Set(7);
    late.variable = number;
    // The copy writes through the variable it shares with early, whereas late was written before
    // it had one and keeps its own 7.
    EXPECT_EQ(early.Value(), 3);
    EXPECT_EQ(late.Value(), 7);
}

TEST_F(VariablesTest, ACollectionAnnouncesOnlyAddRemoveAndClear) {
    GameEvent changed;
    IntCollection numbers({1, 2});
    numbers.onCollectionChanged = changed;
    changed.AddListener(Forever(), [&] { Hear(numbers.Count()); });
    numbers.Add(1);
    numbers.Insert(2, 1);
    numbers.Remove(1);
    EXPECT_THROW(numbers.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(numbers.SetUntyped(0, 1.5), std::bad_any_cast);
    const auto growWhileWalking = [&] {
        for (int each : numbers) numbers.Add(each + 10);
    };
    EXPECT_THROW(growWhileWalking(), std::logic_error);
    numbers.Clear();
    // Add(1) is silent because 1 is already held, and Insert is silent too. Remove leaves {2, 1},
    // heard as 2; the walk adds 12, heard as 3, and throws on its next step.
    EXPECT_THAT(heard, ElementsAre(2, 3, 0));
}

template <class T>
std::string Shown(T value) {
    BaseVariable<T> variable;
    variable.Set(value);
    return variable.ToString();
}

TEST_F(VariablesTest, TextForms) {
    EXPECT_EQ(Shown(true), "True");
    EXPECT_EQ(Shown(std::int8_t{-3}), "-3");
    EXPECT_EQ(Shown(u'é'), "é");
    EXPECT_EQ(Shown(Vec2{1, 2}), "(1.0, 2.0)");
    EXPECT_EQ(Shown(Vector3{1, 2.5, -3}), "(1.0, 2.5, -3.0)");
    EXPECT_EQ(Shown(Color32{255, 0, 10, 255}), "RGBA(255, 0, 10, 255)");
    EXPECT_EQ(SceneObjectVariable().ToString(), "null");
    EXPECT_EQ(AdsEventVariable().ToString(), "null");
}

TEST_F(VariablesTest, AuthoredAssetsAreSharedByNameAndCanBeRestored) {
    SharedAssets::Flag("unlockMap").Set(true);
    EXPECT_TRUE(SharedAssets::Flag("unlockMap").Value());
    SharedAssets::RestoreAuthoredValues();
    EXPECT_FALSE(SharedAssets::Flag("unlockMap").Value());
    EXPECT_THROW(SharedAssets::Event("unlockMap"), std::logic_error);
}

TEST_F(VariablesTest, ALabelShowsEvenAChangeThatRaisesNothing) {
    auto& setter = Scene().Add<IntTextSetter>();
    Scene().Add<StringTextSetter>();
    setter.variable = number;
    RunFrames();

    setter.text = Scene().Add<Text>();
    number.initValue = -7;
    number.Reset();
    // Reset raises nothing, so the label can only catch up by looking at the variable as frames
    // run.
    RunFrames();
    EXPECT_EQ(setter.text->GetText(), "-7");
}

}  // namespace
}  // namespace PlumeAssets
