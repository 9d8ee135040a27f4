/*
 * Tests the animator: how states play, loop, raise events, hand over to the next state and fade
 * into one another. A state either poses objects through its own callback or samples values into a
 * pose, which the animator blends and passes to one common callback. Time advances through the
 * host's steps, so results can be compared with exact shares of a state's length.
 */
#include "engine/animation/Animator.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

// States are found by the hash of their path with the layer in front, not of their bare name; Play
// throws for the hash of "Eat" alone.
constexpr std::int32_t SWIM = Animator::StringToHash("Base Layer.Swim");
constexpr std::int32_t EAT = Animator::StringToHash("Base Layer.Eat");

class Animation : public Tests::GameTest {
protected:
    // The time is a share of the state's length, from 0 at its start to 1 at its end. Raising the
    // event appends the letter, so the string records both order and number.
    AnimationEvent Mark(float time, char letter) {
        return {time, {Owner::None(), [this, letter] { events += letter; }}};
    }

    std::string events;
};

TEST_F(Animation, AStateIsPosedAtOnceEndsOnItsLastPoseAndHandsOver) {
    // A time that no pose is given, so the 0 checked after Play proves that the state was posed
    // without waiting for a frame.
    float jaw = -1;
    auto& animator = NewObject().Add<Animator>(std::vector<AnimationState>{
        {.name = "Swim", .seconds = 1, .loops = true},
        {.name = "Eat", .seconds = 0.49f, .pose = [&](float time) { jaw = time; }, .next = "Swim"},
    });
    EXPECT_EQ(animator.CurrentState().fullPathHash, SWIM);
    animator.Play(EAT);
    EXPECT_EQ(jaw, 0);

    Step(15);
    animator.SetEnabled(false);
    Step(100);
    animator.SetEnabled(true);
    // 15 frames at 60 a second are 0.25 s, and 0.25 / 0.49 is about 0.51. The 100 frames while
    // disabled add nothing.
    EXPECT_NEAR(jaw, 0.51f, 0.001f);

    Step(15);
    // 30 frames make 0.5 s, just past the state's 0.49 s. The time is held at 1 and that last pose
    // is shown for a frame; the next frame moves on to Swim.
    EXPECT_EQ(jaw, 1);
    EXPECT_EQ(animator.CurrentState().fullPathHash, EAT);
    Step();
    EXPECT_EQ(animator.CurrentState().fullPathHash, SWIM);
    EXPECT_THROW(animator.Play(Animator::StringToHash("Eat")), std::invalid_argument);
}

TEST_F(Animation, EachEventIsRaisedOnceALapInOrder) {
    auto& animator = NewObject().Add<Animator>(std::vector<AnimationState>{
        {.name = "Swim", .seconds = 0.04f, .loops = true, .events = {Mark(0.5f, 'b'), Mark(0, 'a')}},
        {.name = "Eat", .seconds = 0.1f, .events = {Mark(0, 'x'), Mark(1, 'y')}},
    });
    host.Step(std::chrono::milliseconds(90));
    host.Step(std::chrono::milliseconds(20));
    // A lap takes 40 ms, with 'a' at its start and 'b' halfway. The 90 ms step covers 0, 20, 40,
    // 60 and 80 ms, and the next step reaches 100 ms, so a long frame skips no event. They come in
    // order of time although 'b' is listed first.
    EXPECT_EQ(std::exchange(events, {}), "ababab");

    animator.Play(EAT);
    Wait(1);
    EXPECT_EQ(events, "xy");
}

constexpr std::int32_t HIT = Animator::StringToHash("Base Layer.Hit");
constexpr std::int32_t SPEED = Animator::StringToHash("move_speed");
constexpr int JAW = 0;
constexpr int BEAT = 1;

// Swim and Eat write to different values of the pose, so the share of each state in a blend can be
// read off separately. Hit has a pose callback instead of a sampler and therefore takes no part in
// blending.
class Blending : public Animation {
protected:
    Blending() {
        animator = &NewObject().Add<Animator>(
            std::vector<AnimationState>{
                {.name = "Swim",
                 .seconds = 1,
                 .sample = [](float time, AnimationPose& pose) { pose[BEAT] = time; },
                 .loops = true,
                 .fadeSeconds = 0.2f},
                {.name = "Eat",
                 .seconds = 0.3f,
                 .sample = [](float, AnimationPose& pose) { pose[JAW] = 1; },
                 .next = "Swim",
                 .fadeSeconds = 0.1f},
                {.name = "Hit", .seconds = 0.5f, .pose = [this](float time) { hitPose = time; }},
            },
            [this](const AnimationPose& pose) { applied.push_back(pose); });
    }

    /// Frames of 10 ms.
    void Run(int milliseconds) {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 10)
            host.Step(std::chrono::milliseconds(10));
    }

    // Needs at least one applied pose, so a test has to run a frame or start a sampled state
    // first.
    float Jaw() const { return applied.back()[JAW]; }

    Animator* animator = nullptr;
    std::vector<AnimationPose> applied;
    // Starts outside the range of times, so that a 0 shows that Hit has been posed.
    float hitPose = -1;
};

TEST_F(Blending, AStateFadesInWhileTheLastPlaysOn) {
    Run(400);
    EXPECT_NEAR(applied.back()[BEAT], 0.4f, 1e-4f);

    animator->Play(EAT);
    EXPECT_EQ(animator->CurrentState().fullPathHash, EAT) << "current at once";
    EXPECT_EQ(Jaw(), 0) << "nothing has changed yet";
    Run(50);
    // 50 ms of Eat's 100 ms fade give it a weight of one half. Swim has meanwhile gone on from 0.4
    // to 0.45, and counts with the other half.
    EXPECT_NEAR(Jaw(), 0.5f, 1e-3f);
    EXPECT_NEAR(applied.back()[BEAT], 0.45f * 0.5f, 1e-3f) << "the swim beats on as it fades out";
    Run(50);
    EXPECT_FALSE(animator->IsFading());
    // Once the fade is over, Swim's beat has left the pose entirely: the jaw is 1 and the other
    // values are zero.
    EXPECT_EQ(animator->CurrentPose(), AnimationPose{.values = {1}});

    // Eat hands over to Swim with Swim's fade.
    for (int frame = 0; frame < 40 && animator->CurrentState().fullPathHash == EAT; ++frame)
        Run(10);
    EXPECT_EQ(animator->CurrentState().fullPathHash, SWIM);
    EXPECT_TRUE(animator->IsFading());
    // The handover itself changes nothing visible. Swim's fade lasts 200 ms, so the jaw is half
    // closed after 100 and shut after 200.
    EXPECT_EQ(Jaw(), 1);
    Run(100);
    EXPECT_NEAR(Jaw(), 0.5f, 1e-3f);
    Run(100);
    EXPECT_EQ(Jaw(), 0);
}

TEST_F(Blending, NoFrameJumpsWhenAFadeIsCutShortOrTimedByTheCaller) {
    animator->Play(EAT);
    Run(50);
    const float halfway = Jaw();
    // The half second given here replaces Swim's own fade of 0.2 s. The new fade sets out from the
    // mixed pose on show, not from a full Eat, which would make the jaw jump from 0.5 to 1.
    animator->CrossFade(SWIM, 0.5f);
    EXPECT_EQ(Jaw(), halfway) << "from where the cut fade had got to";
    float last = halfway;
    for (int frame = 0; frame < 50; ++frame) {
        Run(10);
        // An even fade from 0.5 to 0 over 50 frames moves the jaw by about 0.01 a frame, well
        // within this bound.
        EXPECT_LE(std::abs(Jaw() - last), 0.05f);
        last = Jaw();
    }
    EXPECT_EQ(Jaw(), 0);

    animator->CrossFade(EAT, 0);
    EXPECT_EQ(Jaw(), 1) << "no fade";
    // Hit is posed within the call, with no frame in between.
    animator->Play(HIT);
    EXPECT_EQ(hitPose, 0) << "a state that poses objects is cut to";
    EXPECT_FALSE(animator->IsFading());
}

TEST_F(Blending, AParameterCanBeEasedTowardAValue) {
    // The third argument spreads the change over time: the value stays at 0 until frames run, and
    // after the given half second it is about 95 percent of the way. Without that argument the
    // value is set at once.
    animator->SetFloat(SPEED, 1, 0.5f);
    EXPECT_EQ(animator->Float(SPEED), 0);
    Run(500);
    EXPECT_NEAR(animator->Float(SPEED), 0.95f, 0.01f);
    animator->SetFloat(SPEED, 0);
    EXPECT_EQ(animator->Float(SPEED), 0);
}

} // namespace
} // namespace Engine
