#include "engine/animation/Animator.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

constexpr std::int32_t SWIM = Animator::StringToHash("Base Layer.Swim");
constexpr std::int32_t EAT = Animator::StringToHash("Base Layer.Eat");

class Animation : public Tests::GameTest {
protected:
    AnimationEvent Mark(float time, char letter) {
        return {time, {Owner::None(), [this, letter] { events += letter; }}};
    }

    std::string events;
};

TEST_F(Animation, AStateIsPosedAtOnceEndsOnItsLastPoseAndHandsOver) {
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
    EXPECT_NEAR(jaw, 0.51f, 0.001f);

    Step(15);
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
    EXPECT_EQ(std::exchange(events, {}), "ababab");

    animator.Play(EAT);
    Wait(1);
    EXPECT_EQ(events, "xy");
}

} // namespace
} // namespace Engine
