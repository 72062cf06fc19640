/*
 * Pins down how Reactive, Subject and Stream call their handlers, above all when a handler itself
 * sets values, ends subscriptions or destroys the source. Subscriptions run under a Lifetime, and
 * heard collects the values in order of arrival. A Reactive hands its current value to a new
 * subscriber at once, while a Subject passes on only what is emitted later.
 */
#include "engine/reactive/Reactive.h"

#include <gmock/gmock.h>

#include "engine/reactive/Subject.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;

struct ReactiveTest : testing::Test {
    auto Record() {
        return [this](int value) { heard.push_back(value); };
    }

    Scope test;
    // Must follow test, since members are initialised in the order of their declaration and this
    // one is taken from it.
    Lifetime always = test.Current();
    std::vector<int> heard;
};

TEST_F(ReactiveTest, DeliversAtOnceAndThenOnlyChanges) {
    Reactive<int> value = 1;
    Scope owner;
    value.Subscribe(owner.Begin(always), Record());
    value.Set(1);
    value.Set(2);
    test.End();
    value.Set(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(ReactiveTest, SettingInsideANotificationLeavesNobodyStale) {
    Reactive<int> value;
    value.Subscribe(always, [&](int now) {
        if (now == 1) value.Set(2);
    });
    value.Subscribe(always, Record());
    value.Set(1);
    // The recorder comes after the handler that sets 2, so it hears 2 straight away and never the
    // outdated 1.
    EXPECT_THAT(heard, ElementsAre(0, 2));
}

TEST_F(ReactiveTest, AHandlerCanEndItsSubscriptionAndRearmInsideItsFirstDelivery) {
    Reactive<int> level = 2;
    Scope watching;
    std::function<void(int)> watchFor = [&](int goal) {
        level.Subscribe(watching.Begin(), [&, goal](int now) {
            if (now < goal) return;
            // Begin ends the running subscription, yet goal must stay readable afterwards. From
            // level 2, goals 1 and 2 are met in nested first deliveries, so 2 is pushed before 1,
            // and goal 3 waits for Set(3).
            watchFor(goal + 1);
            heard.push_back(goal);
        });
    };
    watchFor(1);
    level.Set(3);
    EXPECT_THAT(heard, ElementsAre(2, 1, 3));
}

TEST_F(ReactiveTest, AHandlerMayDestroyWhatCallsIt) {
    auto value = std::make_unique<Reactive<int>>();
    value->Subscribe(always, [&](int now) {
        // The round under way still has to reach the recorder once the Reactive is gone.
        if (now == 1) value.reset();
    });
    value->Subscribe(always, Record());
    value->Set(1);
    EXPECT_THAT(heard, ElementsAre(0, 1));
}

TEST_F(ReactiveTest, EndedSubscriptionsDoNotPileUp) {
    Subject<int> silent;
    Scope owner;
    const int before = Subscribers::Count();
    // Begin ends the lifetime before it, and that subscriber must go even though silent never
    // emits.
    for (int i = 0; i < 100; ++i) silent.Subscribe(owner.Begin(), Record());
    EXPECT_EQ(Subscribers::Count(), before + 1);
}

TEST_F(ReactiveTest, FirstTakesOneValueEvenWhenItsHandlerEmitsAnother) {
    Subject<int> odd, even;
    const auto first = odd.AsStream().Merge(even).Filter([](int value) { return value > 1; }).First();
    first.Subscribe(always, [&](int value) {
        heard.push_back(value);
        // 5 would pass the filter, so First must be closed before its handler runs.
        odd.Emit(5);
    });
    odd.Emit(1);
    even.Emit(2);
    even.Emit(4);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(ReactiveTest, ColdStreamsStartOnSubscriptionAndChainOnCompletion) {
    Subject<> done;
    const auto second = Stream<int>::Create([](const Observer<int>& observer) { observer.Finish(7); });
    done.AsStream().First().Then([=] { return second; }).Subscribe(always, Record(), [&] { heard.push_back(-1); });
    EXPECT_THAT(heard, ElementsAre());
    done.Emit();
    done.Emit();
    EXPECT_THAT(heard, ElementsAre(7, -1));
}

}  // namespace
}  // namespace Tarnvale
