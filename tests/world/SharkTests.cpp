/*
 * Tests how sharks swim, sense, eat and change states. The `Sharks` fixture starts area 0 and puts
 * a shark at a known place facing +z; most tests then call the current state's fixed update
 * directly and read rotation, velocity, target and animator back. The wandering state ties the
 * parts together: it asks the sensor whether the way is open, takes targets from the shark's path
 * and steers toward them. The `Mouths` tests add the school of fish and check when and how many of
 * them are eaten.
 */
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Layer.h"
#include "platform/TimeProvider.h"
#include "world/AquariumFixture.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkMouth.h"
#include "world/SharkPath.h"
#include "world/SharkSensor.h"
#include "world/SharkState.h"
#include "world/SharkView.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

namespace Vantor {
namespace {

using Engine::Quat;
using Engine::Vec3;

constexpr Vec3 SWIM_PLACE{0, 4, 0};

class Sharks : public AquariumTest {
protected:
    Sharks() { Service().Initialize(0); }

    /// A newborn blue shark at `SWIM_PLACE`, facing +z, aiming far ahead.
    SharkView& Swimmer() {
        SharkView& shark = AddShark(SharkType::BlueShark);
        shark.SetPositionAndRotation(SWIM_PLACE, Quat(1, 0, 0, 0));
        // A target straight ahead gives a known course on which the shark has no reason to turn.
        Wander(shark).SetDestination(SWIM_PLACE + Vec3(0, 0, 5));
        return shark;
    }

    // Throws instead of returning null, so a test whose shark is in another state stops with a
    // clear message.
    static SharkStateWander& Wander(SharkView& shark) {
        auto* wander = dynamic_cast<SharkStateWander*>(shark.CurrentState());
        if (!wander)
            throw std::logic_error("The shark does not wander");
        return *wander;
    }

    // Runs the state's update alone, without a frame of the engine, so the rest of the scene
    // stands still. The current state is fetched again for each step, in case a step changes it.
    static void PhysicsStep(SharkView& shark, int steps = 1) {
        for (int step = 0; step < steps; ++step)
            shark.CurrentState()->OnFixedUpdate(Engine::Time::FIXED_DELTA);
    }

    static Engine::Object& Rock(Vec3 at, float radius) {
        Engine::Object& rock = NewObject("rock");
        // The layer is what makes the sphere an obstacle to the sensors.
        rock.SetLayer(Layer::Obstacle());
        rock.Transform().SetPosition(at);
        rock.Add<Engine::SphereCollider>(Vec3(0), radius);
        return rock;
    }

    // The tests read this as a switch: 1 while the shark swims, 0 while it idles.
    static float MoveSpeedParameter(const SharkView& shark) {
        return shark.Animator().Float(SharkView::AnimationKey::MOVE_SPEED);
    }
};

TEST_F(Sharks, AreSizedByAgeAndPlacedInTheirPath) {
    constexpr std::int64_t THREE_DAYS = 3 * 86'400;
    const SharkView& shark = AddShark(SharkType::BlueShark, THREE_DAYS);
    // The expected scale comes from the master data, so the test holds whatever growth is set
    // there.
    const float scale = MasterData::SharkMaster().Find(SharkType::BlueShark)->CalcScale(THREE_DAYS);
    EXPECT_FLOAT_EQ(shark.Scale(), scale);
    EXPECT_FLOAT_EQ(shark.ApproximateLength(), scale * SHARK_LENGTH);
    EXPECT_EQ(shark.Transform().LocalScale(), Vec3(scale));
    const Vec3 at = shark.Transform().Position();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, SWIM_MIN)) && glm::all(glm::lessThanEqual(at, SWIM_MAX)));
    EXPECT_EQ(shark.Sensor().Scale(), scale);
    EXPECT_FLOAT_EQ(shark.DefaultCameraDistance(), 3 * scale);

    // A newborn cruises at its species' speed, a grown shark faster, though slower for its length.
    const SharkView& newborn = AddShark(SharkType::BlueShark);
    const SharkView& grown = AddShark(SharkType::BlueShark, 365 * 86'400);
    EXPECT_FLOAT_EQ(newborn.CruiseSpeed(), newborn.MoveSpeed());
    EXPECT_GT(grown.CruiseSpeed(), 1.4f * newborn.CruiseSpeed());
    EXPECT_LT(grown.CruiseSpeed() / grown.ApproximateLength(), newborn.CruiseSpeed() / newborn.ApproximateLength());
}

TEST_F(Sharks, CloserThanHalfABodyLengthTakeANewTargetWithoutTurning) {
    SharkView& shark = Swimmer();
    // Targets at 0.45 and 0.55 of this length lie on either side of the half-length limit.
    const float length = shark.ApproximateLength();
    SharkStateWander& wander = Wander(shark);
    const Vec3 velocity{0.1f, 0.2f, 0.3f};

    const Vec3 near = SWIM_PLACE + Vec3(0.45f * length, 0, 0);
    wander.SetDestination(near);
    // An odd velocity that steering would not produce: finding it unchanged shows that the step
    // ended once the new target was taken, before any steering.
    shark.Rigidbody().SetVelocity(velocity);
    PhysicsStep(shark);
    EXPECT_NE(wander.DestinationPos(), near);
    EXPECT_EQ(wander.RemainSecToReTarget(), SharkStateWander::RETARGET_SECONDS);
    EXPECT_EQ(shark.Transform().Rotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(shark.Rigidbody().Velocity(), velocity);

    const Vec3 beyond = SWIM_PLACE + Vec3(0.55f * length, 0, 0);
    wander.SetDestination(beyond);
    PhysicsStep(shark);
    EXPECT_EQ(wander.DestinationPos(), beyond);
    EXPECT_NE(shark.Transform().Rotation(), Quat(1, 0, 0, 0)) << "turns toward a target further off";
    EXPECT_NE(shark.Rigidbody().Velocity(), velocity);
}

TEST_F(Sharks, TurnTowardTheNewTargetInTheStepThatTakesItAfterTenSeconds) {
    SharkView& shark = Swimmer();
    SharkStateWander& wander = Wander(shark);
    // Straight ahead and too far to reach in 10 s: until then it swims on without turning.
    const Vec3 ahead = SWIM_PLACE + Vec3(0, 0, 50);
    wander.SetDestination(ahead);
    int steps = 0;
    // The rotation is checked before each step, so the turn made by the last one, which takes the
    // new target, is not held against it. The limit of 600 ends the loop if no new target ever
    // comes.
    for (; steps < 600 && wander.DestinationPos() == ahead; ++steps) {
        ASSERT_EQ(shark.Transform().Rotation(), Quat(1, 0, 0, 0)) << steps;
        PhysicsStep(shark);
    }
    EXPECT_NEAR(steps, 500, 1) << "10 s of steps of 0.02 s";
    // The shark still faced +z before that last step, so a forward direction closer to the new
    // target than +z means that the same step has already turned it.
    const Vec3 toNew = glm::normalize(wander.DestinationPos() - shark.Transform().Position());
    EXPECT_GT(glm::dot(shark.Transform().Forward(), toNew), glm::dot(Vec3(0, 0, 1), toNew))
        << "turned toward the new target, not the old one";
}

TEST_F(Sharks, ClimbAtACruisingSlopeAndNeverPitchMoreThanFiftyDegrees) {
    SharkView& shark = Swimmer();
    // Almost straight up, at about 89 degrees, yet with a little z so that there is still a
    // heading to hold. The 400 steps give the damped turn time to settle at the cruising slope.
    Wander(shark).SetDestination(SWIM_PLACE + Vec3(0, 50, 0.5f));
    PhysicsStep(shark, 400);
    EXPECT_NEAR(std::asin(shark.Transform().Forward().y), glm::radians(SharkStateWander::CRUISE_PITCH_DEGREES), 1e-3f);

    // Pitched steeply by something else, it is brought back within the limit at once.
    shark.SetPositionAndRotation(SWIM_PLACE, glm::angleAxis(glm::radians(-80.0f), Vec3(1, 0, 0)));
    PhysicsStep(shark);
    EXPECT_NEAR(std::asin(shark.Transform().Forward().y), glm::radians(SharkStateWander::MAX_PITCH_DEGREES), 1e-3f);
}

TEST_F(Sharks, TurnTheirDampingsShareOfTheWayOnEachStepWhateverTheirSize) {
    constexpr std::int64_t A_YEAR = 365 * 86'400;
    for (const std::int64_t age : {std::int64_t{0}, A_YEAR}) {
        SharkView& shark = AddShark(SharkType::BlueShark, age);
        shark.SetPositionAndRotation(SWIM_PLACE, Quat(1, 0, 0, 0));
        // Nearly straight behind, a little to the right.
        Wander(shark).SetDestination(SWIM_PLACE + Vec3(0.3f, 0, -5));
        PhysicsStep(shark);
        // About 176.6 degrees. Exactly 180 would leave the side to turn to undecided; the small x
        // settles it. One step should cover the damping times 0.02 s of this angle, for the
        // newborn and the grown shark alike.
        const float behind = std::acos(glm::dot(Vec3(0, 0, 1), glm::normalize(Vec3(0.3f, 0, -5))));
        EXPECT_NEAR(glm::angle(shark.Transform().Rotation()),
                    shark.RotationDamping() * Engine::Time::FIXED_DELTA * behind, 1e-4f)
            << age;
        // Both sharks use the same place, so the first has to go before the second is put there.
        shark.Object().Destroy();
    }
}

TEST_F(Sharks, TakeTargetsWellAcrossABoxTooSmallForThemMostlyAheadAndWithinTheCruisingSlope) {
    constexpr std::int64_t A_YEAR = 365 * 86'400;
    SharkView& shark = AddShark(SharkType::BlueShark, A_YEAR);
    // Three metres across: two lengths of this shark, 4 m, fit nowhere in it.
    Engine::Object& place = NewObject("small path");
    place.Transform().SetPosition(SWIM_PLACE);
    SharkPath& small = place.Add<SharkPath>(SharkPath::Wiring{.minPos = {-1.5f, -1, -1.5f}, .maxPos = {1.5f, 1, 1.5f}});
    Step();
    // Initialised again with its own record, the shark keeps its size and changes only its path;
    // entering the wandering state afterwards makes it swim there.
    shark.Initialize(shark.SharkData(), small, TimeProvider::UnixTimeNow());
    shark.ChangeWanderState();
    SharkStateWander& wander = Wander(shark);
    const float slope = std::tan(glm::radians(SharkStateWander::CRUISE_PITCH_DEGREES));
    // From near a corner the far side is a sliver of the box, which the draws miss now and then.
    int nearer = 0;
    int ahead = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const Vec3 from = small.SampleNextTargetPoint();
        shark.SetPosition(from);
        // A target at the shark's own position counts as reached, so the next step takes a new
        // one. This gives one draw of a target for each turn of the loop.
        wander.SetDestination(from);
        PhysicsStep(shark);
        const Vec3 to = wander.DestinationPos();
        const Engine::Vec2 across(to.x - from.x, to.z - from.z);
        const float horizontal = glm::length(across);
        // The comparison adds 0 or 1. A target counts as nearer when it lies within the two shares
        // of the farthest horizontal distance the box offers from here.
        nearer += horizontal <=
                  SharkStateWander::AHEAD_SHARE * SharkStateWander::FAR_SIDE_SHARE * small.HorizontalReach(from);
        const Vec3 forward = shark.Transform().Forward();
        ahead += glm::dot(across, Engine::Vec2(forward.x, forward.z)) > 0;
        // The slope is a hard limit for each draw, whereas distance and direction only have to
        // come out right for most of the hundred.
        ASSERT_LE(std::abs(to.y - from.y), slope * horizontal + 1e-4f) << draw;
    }
    EXPECT_LE(nearer, 15);
    // The farthest points alone lie ahead about half the time.
    EXPECT_GE(ahead, 75);
}

TEST_F(Sharks, BlockedIdleKeepTheirVelocityAndRetargetTwoSecondsLater) {
    SharkView& shark = Swimmer();
    SharkStateWander& wander = Wander(shark);
    const Vec3 target = wander.DestinationPos();
    // The rock is put 1.5 ahead of the sensor, where the forward probe meets it.
    const Vec3 tip = shark.Sensor().Transform().Position() + Vec3(0, 0, 1.5f);
    Engine::Object& rock = Rock(tip, 0.3f);
    const Vec3 velocity{0, 0, 0.7f};
    shark.Rigidbody().SetVelocity(velocity);

    PhysicsStep(shark);
    EXPECT_EQ(MoveSpeedParameter(shark), 0) << "idle";
    EXPECT_TRUE(wander.NeedDirectionValidation());
    EXPECT_FLOAT_EQ(wander.RemainSecToReTarget(), SharkStateWander::BLOCKED_RETARGET_SECONDS);
    // Starts at 1 for the step above, which noticed the rock and set the 2 s. Another 100 steps of
    // 0.02 s use them up, hence the 101 below.
    int steps = 1;
    for (; steps < 110 && wander.DestinationPos() == target; ++steps) {
        EXPECT_EQ(shark.Rigidbody().Velocity(), velocity);
        PhysicsStep(shark);
    }
    EXPECT_NEAR(steps, 101, 1) << "2 s of steps of 0.02 s";
    // The way ahead is shut, so the new target lies within a metre of a body length along the right-hand sensor.
    const Vec3 aim = SWIM_PLACE + glm::normalize(Vec3(1.5f, 0, 0.5f)) * shark.ApproximateLength();
    // Measured along each axis, because a draw may be off by up to 1 in x, y and z separately.
    const Vec3 off = glm::abs(wander.DestinationPos() - aim);
    EXPECT_LE(std::max({off.x, off.y, off.z}), 1 + 1e-5f);

    // A way that opens early: it swims on to the old target until the 2 s are up.
    rock.SetActive(false);
    PhysicsStep(shark);
    ASSERT_FALSE(wander.NeedDirectionValidation());
    // Puts the old target back, so that the checks below can tell whether it was kept.
    wander.SetDestination(target);
    rock.SetActive(true);
    PhysicsStep(shark);
    ASSERT_TRUE(wander.NeedDirectionValidation());
    rock.SetActive(false);
    PhysicsStep(shark);
    EXPECT_EQ(MoveSpeedParameter(shark), 1);
    EXPECT_FALSE(wander.NeedDirectionValidation());
    EXPECT_GT(shark.Rigidbody().Velocity().z, 1);
    // The blocked step set 2 s, or 100 steps. The step after it and these 95 use up 96, so the
    // target still holds; the five that follow go past the end.
    PhysicsStep(shark, 95);
    EXPECT_EQ(wander.DestinationPos(), target);
    PhysicsStep(shark, 5);
    EXPECT_NE(wander.DestinationPos(), target);
}

TEST_F(Sharks, ArePushedDownWhileTheirTopIsAboveTheSurface) {
    SharkView& shark = Swimmer();
    const float half = shark.ApproximateLength() / 2;
    // The shark's top is its centre plus half its length, and the surface is at 10. The first two
    // heights put the top 0.01 below and 0.01 above it.
    for (const auto& [height, pushed] :
         {std::pair{10 - half - 0.01f, false}, {10 - half + 0.01f, true}, {12.0f, true}}) {
        shark.SetPosition({0, height, 0});
        // The target is at the shark's own height, so steering adds nothing vertical and the
        // velocity in y is the push alone.
        Wander(shark).SetDestination({0, height, 5});
        PhysicsStep(shark);
        const float expected = pushed ? -SharkStateWander::SURFACE_PUSH : 0;
        EXPECT_NEAR(shark.Rigidbody().Velocity().y, expected, 1e-4f) << height;
    }
    // Also on a step that ends early at the target.
    shark.Rigidbody().SetVelocity(Vec3(0));
    Wander(shark).SetDestination({0, 12, 0});
    PhysicsStep(shark);
    EXPECT_NEAR(shark.Rigidbody().Velocity().y, -SharkStateWander::SURFACE_PUSH, 1e-4f);
}

TEST_F(Sharks, AreBlockedBySharksOfTheirSizeOrLarger) {
    SharkView& shark = Swimmer();
    const Vec3 tip = shark.Sensor().Transform().Position() + Vec3(0, 0, 1.5f);
    for (const auto& [type, blocks] :
         {std::pair{SharkType::SawShark, false}, {SharkType::BlueShark, true}, {SharkType::GreatWhiteShark, true}}) {
        SharkView& other = AddShark(type);
        other.SetPositionAndRotation(tip, Quat(1, 0, 0, 0));
        // Without a state the other shark does not steer away from its place.
        other.ChangeState(nullptr);
        EXPECT_EQ(shark.Sensor().CheckForwardMovement(), !blocks) << static_cast<int>(type);
        // Moved far off, so that it cannot block the sensor when the next type is tried.
        other.SetPosition({80, 4, 80});
    }
}

TEST_F(Sharks, HeldUpBySharksAloneSwimOnAfterAWhileButNeverThroughRock) {
    SharkView& shark = Swimmer();
    SharkStateWander& wander = Wander(shark);
    const Vec3 ahead = wander.DestinationPos();
    const Vec3 tip = shark.Sensor().Transform().Position() + Vec3(0, 0, 1.5f);
    SharkView& other = AddShark(SharkType::BlueShark);
    other.SetPositionAndRotation(tip, Quat(1, 0, 0, 0));
    other.ChangeState(nullptr);
    // Steps until the shark swims, or stops, or `limit` of them; its target stays straight ahead, so it never turns.
    const auto stepsUntil = [&](bool swimming, int limit) {
        int steps = 0;
        // At least one step is made, and the step that brings the change is counted. Reaching
        // `limit` means that the change did not come.
        do {
            // Set again before each step, because a blocked shark would otherwise take another
            // target after 2 s and turn away.
            wander.SetDestination(ahead);
            PhysicsStep(shark);
        } while (++steps < limit && (MoveSpeedParameter(shark) == 1) != swimming);
        return steps;
    };
    // Rounded, since dividing floats may land just under the whole number, and a plain cast would
    // then lose a step.
    const auto seconds = [](float value) { return static_cast<int>(std::lround(value / Engine::Time::FIXED_DELTA)); };
    const int patience = seconds(SharkStateWander::CROWDED_PATIENCE_SECONDS);
    const int pushOn = seconds(SharkStateWander::PUSH_ON_SECONDS);

    EXPECT_NEAR(stepsUntil(true, 2 * patience), patience, 1) << "idle behind the shark, then on regardless";
    EXPECT_NEAR(stepsUntil(false, 2 * pushOn), pushOn + 1, 1) << "and held up again once that time is up";
    EXPECT_NEAR(stepsUntil(true, 2 * patience), patience, 1);

    // Rock stops it while it swims on, and for good.
    Engine::Object& rock = Rock(tip, 0.3f);
    // The shark is in its time of pushing on here, and one step is enough for the rock to stop it.
    EXPECT_EQ(stepsUntil(false, 2), 1);
    // With the other shark gone, the rock alone holds it up, and patience does not run out: the
    // count below comes back as the full limit.
    other.SetPosition({80, 4, 80});
    EXPECT_EQ(stepsUntil(true, 4 * patience), 4 * patience);
    rock.SetActive(false);
    EXPECT_EQ(stepsUntil(true, 2), 1);
}

TEST_F(Sharks, SensorsSkipTheSharksOwnPartsAndAZeroOffsetProbesOnlyItsSphere) {
    SharkView& shark = Swimmer();
    Engine::Object& root = shark.Object();
    // Adds a sensor at the front end of the shark's body. Its one probe has a zero offset, so it
    // is a sphere of radius 0.5 with no ray, and it overlaps the body; the ignore list decides
    // whether that counts.
    const auto probe = [&root](std::vector<const Engine::Object*> ignore) -> SharkSensor& {
        Engine::Object& place = root.AddChild("probe");
        place.Transform().SetLocalPosition({0, 0, SHARK_LENGTH / 2});
        auto& sensor = place.Add<SharkSensor>(SharkSensor::Wiring{
            .forwardSensors = {SharkSensor::ForwardSensorInfo(Vec3(0), 0.5f)}, .ignoreObjects = std::move(ignore)});
        sensor.Initialize(1);
        return sensor;
    };
    SharkSensor& seeingItself = probe({});
    SharkSensor& sensor = probe({&root});
    EXPECT_FALSE(seeingItself.CheckForwardMovement()) << "its sphere overlaps the body";
    EXPECT_TRUE(sensor.CheckForwardMovement());

    const Vec3 snout = sensor.Transform().Position();
    // At 1.2 with a radius of 0.3 the rock begins 0.9 away, outside the sphere of 0.5. The later
    // one at 0.6 begins 0.3 away and overlaps it.
    Engine::Object& rockAhead = Rock(snout + Vec3(0, 0, 1.2f), 0.3f);
    EXPECT_TRUE(sensor.CheckForwardMovement()) << "no ray reaches a rock outside the sphere";
    std::vector<Vec3> directions;
    // Returning false turns each direction down, so the sensor goes on offering until it has none
    // left.
    sensor.FindValidDirections([&directions](Vec3 direction) {
        directions.push_back(direction);
        return false;
    });
    EXPECT_THAT(directions, testing::ElementsAre(Vec3(0)));
    rockAhead.SetActive(false);
    Rock(snout + Vec3(0, 0, 0.6f), 0.3f);
    EXPECT_FALSE(sensor.CheckForwardMovement());
}

TEST_F(Sharks, OfferTheOpenSensorDirectionsInOrder) {
    SharkView& shark = Swimmer();
    const Engine::Transform& sensor = shark.Sensor().Transform();
    Rock(sensor.Position() + Vec3(0, 0, 1.5f), 0.3f);
    std::vector<Vec3> open;
    // True on the first call accepts that direction, so a second entry would mean that the search
    // went on. With the rock straight ahead, the first open one is to the right.
    shark.Sensor().FindValidDirections([&open](Vec3 direction) {
        open.push_back(direction);
        return open.size() == 1;
    });
    ASSERT_EQ(open.size(), 1u) << "stops at the first accepted";
    EXPECT_NEAR(glm::dot(open[0], glm::normalize(Vec3(1.5f, 0, 0.5f))), 1, 1e-5f);
}

class Mouths : public AquariumTest {
protected:
    Mouths() { Service().Initialize(0); }

    SharkMouth& MouthAtTheSchool(float checkInterval) {
        Engine::Object& place = NewObject("mouth");
        place.Transform().SetPosition(SCHOOL_PLACE);
        auto& sphere = place.Add<Engine::SphereCollider>(Vec3(0), 0.3f);
        // Uneven and partly negative on purpose: the mouth has to find fish with a stretched and
        // mirrored sphere too.
        place.Transform().SetLocalScale(Vec3(2, 1, -0.5f));
        auto& mouth = place.Add<SharkMouth>(SharkMouth::Wiring{.collider = sphere, .checkInterval = checkInterval});
        mouth.SetOnCollided({Engine::Owner::None(), [this] { ++meals; }});
        return mouth;
    }

    void FillSchool(int count) {
        School().SetWantedCount(count);
        School().AdjustCount();
        Step(count);
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(School().Fishes().size(), static_cast<std::size_t>(count));
    }

    // Counts the checks that caught something, not the fish eaten.
    int meals = 0;
};

TEST_F(Mouths, EatAtMostFourFishAtOnce) {
    SharkMouth& mouth = MouthAtTheSchool(1);
    FillSchool(5);
    EXPECT_FALSE(mouth.Collider().IsEnabled()) << "only its shape is used";
    // Five fish take two checks, four and then one. The third finds none, returns false and does
    // not call back, so `meals` stays at 2.
    EXPECT_TRUE(mouth.CheckCollisionWithFish());
    EXPECT_EQ(School().Fishes().size(), 1u);
    EXPECT_TRUE(mouth.CheckCollisionWithFish());
    EXPECT_EQ(School().Fishes().size(), 0u);
    EXPECT_FALSE(mouth.CheckCollisionWithFish());
    EXPECT_EQ(meals, 2);
    EXPECT_EQ(School().WantedCount(), 0) << "eaten fish are not replaced";
}

TEST_F(Mouths, CheckOncePerIntervalAndNeverWithoutOne) {
    SharkMouth& never = MouthAtTheSchool(0);
    FillSchool(6);
    Wait(3);
    EXPECT_EQ(School().Fishes().size(), 6u);
    // Removed so that only the mouth with an interval can eat from here on.
    never.Object().Destroy();

    MouthAtTheSchool(1);
    // The checks fall at about 1, 2 and 3 s: nothing is eaten by 0.9 s, four of the six fish are
    // gone by 1.1 s, the last two by 2.1 s, and the third check finds none.
    Wait(0.9);
    EXPECT_EQ(School().Fishes().size(), 6u);
    Wait(0.2);
    EXPECT_EQ(School().Fishes().size(), 2u);
    Wait(1);
    EXPECT_EQ(School().Fishes().size(), 0u);
    Wait(1);
    EXPECT_EQ(meals, 2) << "a check without fish raises nothing";
}

TEST_F(Mouths, MakeAWanderingSharkEat) {
    constexpr std::int64_t A_YEAR = 365 * 86'400;
    FillSchool(2);
    SharkView& shark = AddShark(SharkType::BlueShark, A_YEAR);
    // Half a body length back from the school, so that the front end, where the mouth is, lies
    // among the fish.
    shark.SetPosition(SCHOOL_PLACE - Vec3(0, 0, SHARK_LENGTH * shark.Scale() / 2));
    ASSERT_TRUE(shark.Mouth().CheckCollisionWithFish());
    EXPECT_EQ(shark.Animator().CurrentState().fullPathHash, SharkView::AnimationKey::STATE_EAT);
    shark.OnTouched();
    EXPECT_EQ(shark.Animator().CurrentState().fullPathHash, SharkView::AnimationKey::STATE_HIT);
}

TEST_F(Sharks, ChangeStates) {
    SharkView& shark = Swimmer();
    SharkState* wander = shark.CurrentState();
    shark.ChangeBiteCameraState();
    EXPECT_EQ(shark.Animator().CurrentState().fullPathHash, SharkView::AnimationKey::STATE_TEAR_OFF);
    SharkState* bite = shark.CurrentState();
    // While the bite camera is on, a touch must not interrupt the tearing animation, though it
    // does start the hit animation in a wandering shark.
    shark.OnTouched();
    EXPECT_EQ(shark.Animator().CurrentState().fullPathHash, SharkView::AnimationKey::STATE_TEAR_OFF);

    shark.ChangeWanderState();
    // Remembered so that the next return to wandering can be told from this one: the state object
    // is the same, but entering it takes a new target.
    const Vec3 old = Wander(shark).DestinationPos();
    EXPECT_EQ(shark.CurrentState(), wander) << "made once and reused";
    EXPECT_EQ(MoveSpeedParameter(shark), 1);
    shark.ChangeBiteCameraState();
    EXPECT_EQ(shark.CurrentState(), bite);
    shark.ChangeWanderState();
    EXPECT_NE(Wander(shark).DestinationPos(), old) << "a new target at once";

    // This state is made by the caller and handed over, unlike the two that the shark makes and
    // keeps itself.
    shark.ChangeState(std::make_shared<SharkStateTutorial>(shark));
    EXPECT_EQ(MoveSpeedParameter(shark), 0);
}

} // namespace
} // namespace Vantor
