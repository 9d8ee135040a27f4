/*
 * Feeds raw touch and wheel events in and checks what the game sees of them frame by frame.
 * Several events may arrive between two frames, so the tests watch how they are merged or spread
 * over later frames.
 */
#include "support/GameTest.h"

namespace Engine {
namespace {

using enum TouchPhase;

class Touches : public Tests::GameTest {
protected:
    /// The first finger's phase in each frame, until there is none.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        // Steps before the first look, so events sent just before show from their first phase on;
        // the limit of 10 ends the loop for a finger that never lifts.
        for (Step(); !Input::Touches().empty() && phases.size() < 10; Step())
            phases.push_back(Input::Touches()[0].phase);
        return phases;
    }

    static float Spread() { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); }
};

TEST_F(Touches, AGestureFasterThanAFrameShowsEveryPhase) {
    for (const TouchPhase phase : {Began, Moved, Moved, Ended, Began, Ended})
        Input::SendTouch(0, phase, {5, 5});
    EXPECT_EQ(Phases(), (std::vector{Began, Moved, Ended, Began, Ended}));
}

TEST_F(Touches, MovesWithinAFrameAddUp) {
    Input::SendTouch(0, Began, {10, 10});
    Input::SendTouch(0, Moved, {13, 10});
    Input::SendTouch(0, Moved, {15, 8});
    Step(2);
    // The moves (3, 0) and (2, -2) together; the first of the two frames showed Began.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, -2));
    Step();
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 0));
}

TEST_F(Touches, APauseOrALostLiftCancelsTheTouch) {
    Input::SendTouch(0, Began, {});
    Step();
    host.SetPaused(true);
    host.SetPaused(false);
    // The pause has already ended this touch, so its late lift adds no phase.
    Input::SendTouch(0, Ended, {});
    EXPECT_EQ(Phases(), std::vector{Cancelled});

    for (const TouchPhase phase : {Began, Began, Ended})
        Input::SendTouch(0, phase, {});
    EXPECT_EQ(Phases(), (std::vector{Began, Cancelled, Began, Ended}));
}

TEST_F(Touches, AnUnclaimedWheelTurnBecomesAPinchThatNeverTaps) {
    for (const float notches : {1.0f, -2.0f}) {
        Input::SendWheel({{100, 100}, notches});
        Step(2);
        ASSERT_EQ(Input::Touches().size(), 2u);
        const float before = Spread();
        Step();
        // One notch widens the pair by 48, two notches back narrow it by 96.
        EXPECT_EQ(Spread() - before, 48 * notches);
        EXPECT_EQ(Phases(), std::vector{Cancelled});
    }

    Input::SendWheel({{100, 100}, 1});
    Step();
    EXPECT_TRUE(Input::TakeWheel());
    EXPECT_TRUE(Phases().empty());
}

} // namespace
} // namespace Engine
