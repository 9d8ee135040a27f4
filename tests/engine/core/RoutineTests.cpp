/*
 * Runs coroutines, timers, tweens, posted work and fixed steps frame by frame, and checks when
 * they run and that they end together with their owner. Count is the usual subject: it counts its
 * steps and leaves a weak pointer into its own frame, which tells a test whether the coroutine has
 * been destroyed. Around wraps another routine and notes how it came out. Frames last 1/60 s
 * unless a test passes a duration to the host, and the expected counts follow from that.
 */
#include "engine/core/Task.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "support/GameTest.h"

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

/// What a routine has done, and whether its frame still exists.
struct Trace {
    int steps = 0;
    std::weak_ptr<int> frame;
};

/// Takes a step each frame, and runs `action` in step `actionStep`.
Routine Count(Trace* trace, int actionStep = 0, std::function<void()> action = {}) {
    // Lives in the coroutine's frame and has no other owner, so the weak pointer expires when the
    // frame is destroyed.
    const auto inFrame = std::make_shared<int>();
    trace->frame = inFrame;
    for (;;) {
        // Steps count from 1, so the default of 0 never matches and the empty action is never
        // called.
        if (++trace->steps == actionStep)
            action();
        ++*inFrame; // The frame must have survived the action.
        co_await NextFrame();
    }
}

// Leaves `outcome` untouched if it is itself ended while waiting, since neither the line after the
// wait nor the handler is reached.
Routine Around(Routine inner, std::string* outcome) {
    try {
        co_await std::move(inner);
        *outcome = "returned";
    } catch (const std::exception& error) {
        *outcome = error.what();
    }
}

class Routines : public Tests::GameTest {
protected:
    Component& owner = NewObject().Add<Component>();
    Trace trace;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceThenOnceAFrame) {
    Trace inner;
    owner.StartRoutine(Count(&trace, 2, [&] { owner.StartRoutine(Count(&inner)); }));
    EXPECT_EQ(trace.steps, 1);
    Step(3);
    EXPECT_EQ(trace.steps, 4);
    EXPECT_EQ(inner.steps, 3) << "one started during a frame is not resumed in it";
}

TEST_F(Routines, EndWithTheirFrameDestroyedHoweverTheyAreEnded) {
    using Ending = std::function<void(Component&, Handle&)>;
    const std::pair<const char*, Ending> endings[] = {
        {"stop", [](Component&, Handle& handle) { handle.Stop(); }},
        {"disable", [](Component& self, Handle&) { self.SetEnabled(false); }},
        {"deactivate the parent", [](Component& self, Handle&) { self.Object().Parent()->SetActive(false); }},
        {"off and on again",
         [](Component& self, Handle&) {
             self.Object().SetActive(false);
             self.Object().SetActive(true);
         }},
        {"destroy", [](Component& self, Handle&) { self.Object().Destroy(); }},
    };
    for (const auto& [name, end] : endings) {
        for (const bool byItself : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, by itself: {}", name, byItself));
            Component& component = NewObject().AddChild("child").Add<Component>();
            Trace run;
            std::string outcome;
            Handle handle;
            const auto ending = [&, end = end] { end(component, handle); };
            // By itself, the routine ends in step 2 rather than 1, because the first step runs
            // inside StartRoutine, before `handle` is assigned.
            handle = component.StartRoutine(Around(Count(&run, byItself ? 2 : 0, ending), &outcome));
            if (!byItself)
                ending();
            Step();

            EXPECT_TRUE(run.frame.expired());
            EXPECT_FALSE(handle.IsRunning());
            const int steps = run.steps;
            Step(2);
            EXPECT_EQ(run.steps, steps);
            EXPECT_EQ(outcome, "") << "the awaiting routine ends too";
        }
    }
}

TEST_F(Routines, CanDeactivateTheirObjectBeforeTheirFirstWait) {
    // Step 1 runs inside StartRoutine, so the object goes off before there is a handle; the one
    // returned is already finished.
    const Handle handle = owner.StartRoutine(Count(&trace, 1, [&] { owner.Object().SetActive(false); }));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(trace.frame.expired());

    owner.StartRoutine(Count(&trace));
    EXPECT_EQ(trace.steps, 1) << "none of a routine runs on an inactive object";
}

TEST_F(Routines, PassAnExceptionToTheAwaitingRoutineOrReportIt) {
    const auto fail = [] { throw std::runtime_error("oops"); };
    std::string outcome;
    Trace unwatched;
    owner.StartRoutine(Around(Count(&trace, 2, fail), &outcome));
    owner.StartRoutine(Count(&unwatched, 2, fail));
    Step(3);
    EXPECT_EQ(outcome, "oops");
    // The error is listed once: the awaited routine's goes to its awaiter, and only the unwatched
    // one's is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    EXPECT_EQ(unwatched.steps, 2);
}

Routine Receive(Task<std::string> task, std::string* received) {
    *received = co_await task;
}

TEST_F(Routines, GetATasksFirstOutcome) {
    Task<std::string> succeeds;
    Task<std::string> cancelled;
    std::string received, outcome, unused;
    Scheduler::Start(Owner::None(), Receive(succeeds, &received));
    owner.StartRoutine(Around(Receive(cancelled, &unused), &outcome));
    Step(2);
    EXPECT_EQ(received + outcome, "");

    succeeds.Complete("a value that is too long for a small string");
    succeeds.Cancel();
    cancelled.Cancel();
    Step();
    EXPECT_EQ(received, "a value that is too long for a small string");
    EXPECT_EQ(outcome, "The task was cancelled");
}

TEST_F(Routines, TimersFollowTheirKindOfTime) {
    int scaled = 0, unscaled = 0, ticks = 0;
    Timer::After(0.5, TimeMode::Scaled, {&owner, [&] { ++scaled; }});
    Timer::After(0.5, TimeMode::Unscaled, {&owner, [&] { ++unscaled; }});
    Timer::Every(0.25, TimeMode::Unscaled, {&owner, [&] { ++ticks; }});
    owner.Object().SetActive(false);
    Time::SetScale(0.5f);

    Step(29);
    // Twenty-nine frames are just under 0.5 s; the two ticks are those at 0 and 0.25 s. The
    // thirtieth frame brings the third tick and the unscaled timer. At half speed the scaled one
    // needs sixty. The inactive object stops none of them.
    EXPECT_EQ(std::tuple(scaled, unscaled, ticks), std::tuple(0, 0, 2));
    Step();
    EXPECT_EQ(std::tuple(scaled, unscaled, ticks), std::tuple(0, 1, 3));
    Step(31);
    EXPECT_EQ(std::tuple(scaled, unscaled, ticks), std::tuple(1, 1, 5));
    host.Step(std::chrono::seconds(10));
    Step();
    EXPECT_EQ(ticks, 6) << "missed ticks are not made up";
}

TEST_F(Routines, TimersTweensAndPostedWorkEndWithTheirOwner) {
    int calls = 0;
    const Callback<> count(&owner, [&] { ++calls; });
    const Handle handles[] = {
        Timer::After(0.1, TimeMode::Unscaled, count),
        Timer::Every(0.01, TimeMode::Unscaled, count),
        Tween{.seconds = 1}.Start({&owner, [&](float) { ++calls; }}),
    };
    owner.Object().Destroy();
    Step();
    MainThread::Post(count);
    // Discards calls made before the owner was gone, so the two seconds below count only late
    // ones.
    calls = 0;

    Wait(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(std::ranges::none_of(handles, &Handle::IsRunning));
}

TEST_F(Routines, ATweenStartsAtOnceAndEndsExactly) {
    std::vector<float> values;
    const Handle tween =
        Tween{.seconds = 0.06f, .ease = Ease::In}.Start({&owner, [&](float value) { values.push_back(value); }});
    Step(10);
    using testing::FloatNear;
    // 0.06 s is 3.6 frames, so progress is 0, 0.278, 0.556 and 0.833, which Ease::In squares; the
    // fourth frame would reach 1.11 and is held at 1.
    EXPECT_THAT(values,
                ElementsAre(0, FloatNear(0.077f, 1e-3f), FloatNear(0.309f, 1e-3f), FloatNear(0.694f, 1e-3f), 1));
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Routines, WorkPostedFromAnotherThreadRunsInOrderOnTheNextFrame) {
    std::vector<int> order;
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            MainThread::Post({&owner, [&, i] { order.push_back(i); }});
    }).join();
    // After the join everything has been posted, yet none of it runs before the next frame.
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST_F(Routines, PhysicsStepsKeepPaceAndAStallIsNotCaughtUp) {
    struct Body final : Component {
        void OnFixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const Body& body = NewObject().Add<Body>();
    Wait(10);
    EXPECT_EQ(body.steps, 500);
    host.Step(std::chrono::seconds(60));
    // Sixty seconds would be 3000 steps at 50 a second, but this one frame makes 5, while Delta
    // still reports the full time.
    EXPECT_EQ(body.steps, 505);
    EXPECT_FLOAT_EQ(Time::Delta(TimeMode::Unscaled), 60);
}

} // namespace
} // namespace Engine
