/*
 * Changes signals and observables from inside their own handlers, lets the owners of handlers
 * disappear, and checks who is still called.
 */
#include "engine/core/Observable.h"
#include "engine/core/Signal.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Signal, AHandlerMayClearReplaceOrDestroyItsOwnSignal) {
    using Holder = std::unique_ptr<Signal<>>;
    const Tracked owner;
    std::string calls;
    const std::pair<std::function<void(Holder&)>, std::string> cases[] = {
        {[](Holder& signal) { signal->Clear(); }, "ab"},
        {[&](Holder& signal) {
             signal->Set({&owner, [&] { calls += 'c'; }});
         },
         "abc"},
        {[](Holder& signal) { signal = std::make_unique<Signal<>>(); }, "ab"},
    };
    for (const auto& [change, expected] : cases) {
        calls.clear();
        Holder signal = std::make_unique<Signal<>>();
        signal->Add({&owner, [&, change = change, letter = std::make_shared<char>('a')] {
                         change(signal);
                         calls += *letter; // Its captures are still there.
                     }});
        signal->Add({&owner, [&] { calls += 'b'; }});
        // The raise under way goes on with the handlers it began with, so `b` is called even after
        // the first handler has cleared, refilled or destroyed the signal. The second raise sees
        // the new state: `c` after Set, nothing after the other two.
        signal->Raise();
        signal->Raise();
        EXPECT_EQ(calls, expected);
    }
}

TEST(Signal, SkipsAHandlerWhoseOwnerIsGoneEvenMidRaise) {
    struct Counter : Tracked {
        void Add(int amount) { total += amount; }
        int total = 0;
    };
    auto counter = std::make_unique<Counter>();
    Signal<int> signal;
    signal.Add({counter.get(), &Counter::Add});
    signal.Raise(5);
    EXPECT_EQ(counter->total, 5);

    Signal<int> destroying;
    // Destroys the owner of both handlers, so the raise has to check the owner again before the
    // second.
    destroying.Add({counter.get(), [&](int) { counter.reset(); }});
    destroying.Add({counter.get(), [](int) { FAIL() << "called without an owner"; }});
    destroying.Raise(1);
    // Its sole handler lost its owner, so the signal counts as not set without being raised again.
    EXPECT_FALSE(signal.IsSet());
}

TEST(Observable, TellsChangesUntilASubscriptionEnds) {
    Observable<int> points(1);
    auto owner = std::make_unique<Tracked>();
    std::vector<int> all, changes;
    // Subscribe tells the current value at once, hence the leading 1; SubscribeToChanges waits for
    // a change. The repeated 2 is no change, and stopping the group from within its handler at 3
    // keeps the 4 away.
    points.Subscribe({owner.get(), [&](int value) { all.push_back(value); }});
    HandleGroup group;
    group.Add(points.SubscribeToChanges({Owner::None(), [&](int value) {
                                             changes.push_back(value);
                                             if (value == 3)
                                                 group.StopAll();
                                         }}));
    for (const int value : {1, 2, 2, 3, 4})
        points.SetValue(value);
    owner.reset();
    points.SetValue(5);

    EXPECT_THAT(all, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(changes, ElementsAre(2, 3));
}

} // namespace
} // namespace Engine
