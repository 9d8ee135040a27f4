/*
 * Runs the physics engine through simulated time and checks where bodies end up and what rays and
 * overlap queries find. The fixture builds the scenes: Box makes a collider without a body, which
 * stays static, and Ball a body with a sphere. Tests then advance the host, or step Physics
 * directly, and read poses from the bodies or names from the queries. Shapes are mostly a metre
 * across, so that contacts and hits fall on easily computed distances.
 */
#include "allocations/Allocations.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/GameTest.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <functional>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Layer masks hold one bit for each layer, so 1u << 3 asks for layer 3 alone and this for all 32.
constexpr std::uint32_t ALL = ~0u;

/// Runs its function in every `OnFixedUpdate`.
class FixedStep final : public Component {
public:
    explicit FixedStep(std::function<void()> step) : _step(std::move(step)) {}

private:
    // The function must not be empty, since calling an empty std::function throws.
    void OnFixedUpdate() override { _step(); }

    std::function<void()> _step;
};

class PhysicsTest : public Tests::GameTest {
protected:
    // The position is set before the collider is added, because a static shape keeps the pose it
    // was given until SyncTransform. A test that moves or turns a box afterwards has to call that
    // itself.
    static Object& Box(Vec3 position, Vec3 size, int layer = 0) {
        Object& object = NewObject("Box");
        object.SetLayer(layer);
        object.Transform().SetPosition(position);
        object.Add<BoxCollider>(Vec3(0), size);
        return object;
    }

    static Rigidbody& Ball(Vec3 position, Rigidbody::Options options, float radius = 0.5f) {
        Object& object = NewObject("Ball");
        object.Transform().SetPosition(position);
        auto& body = object.Add<Rigidbody>(options);
        object.Add<SphereCollider>(Vec3(0), radius);
        return body;
    }

    // Reports at most 8 colliders, the size of its array; only the first `count` entries are
    // filled. Tests that expect several names compare them in any order.
    static std::vector<std::string> Overlapping(Vec3 center, float radius, std::uint32_t mask = ALL) {
        std::array<Collider*, 8> found{};
        const int count = Physics::OverlapSphereNonAlloc(center, radius, found, mask);
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index)
            names.push_back(found[index]->Object().Name());
        return names;
    }

    /// One frame of 30 ms from the start is one step and half of the next.
    void StepAndAHalf() { host.Step(std::chrono::milliseconds(30)); }
};

TEST_F(PhysicsTest, AFallingBodyComesToRestOnAStaticBox) {
    Box({0, 0, 0}, {10, 1, 10});
    Rigidbody& ball = Ball({0.3f, 4, 0}, {.mass = 2});
    // Short enough that the ball is still falling, so that it has a speed to check.
    Wait(0.3);
    EXPECT_LT(ball.Velocity().y, -2);
    EXPECT_EQ(ball.Transform().Position().y, ball.DrawnPosition().y);

    Wait(3);
    // The box's top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1.
    EXPECT_NEAR(ball.Position().y, 1, 0.02f);
    EXPECT_NEAR(ball.Position().x, 0.3f, 0.01f);
    EXPECT_NEAR(glm::length(ball.Velocity()), 0, 0.01f);
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPassThrough) {
    Box({0, 0, 0}, {10, 1, 10}, 4);
    Box({0, -3, 0}, {10, 1, 10}, 5);
    Rigidbody& ball = Ball({0, 2, 0}, {});
    // Set after the collider was added, so the change has to reach a shape that already exists.
    ball.Object().SetLayer(3);
    Wait(1);
    EXPECT_NEAR(ball.Position().y, 1, 0.02f);
    // The ball is on layer 3 and the box on 4: the order of the pair does not matter. The ball
    // already rests on the box, so the change must also reach a body that lies still in contact.
    Physics::IgnoreLayerCollision(4, 3);
    Wait(2);
    EXPECT_NEAR(ball.Position().y, -2, 0.02f) << "through the first, onto the second";
    // Ignored and restored with no step in between, which must leave the ball standing on the
    // second box.
    Physics::IgnoreLayerCollision(3, 5);
    Physics::IgnoreLayerCollision(3, 5, false);
    Wait(1);
    EXPECT_NEAR(ball.Position().y, -2, 0.02f);
    // Layers run from 0 to 31, so 32 is the first to be refused.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::out_of_range);
}

TEST_F(PhysicsTest, AKinematicBodyMovesOnlyByCodeAndPushesDynamicOnes) {
    Rigidbody& pusher = Ball({0, 0, 0}, {.isKinematic = true});
    // The balls' surfaces are 0.5 m apart, so the pusher arrives after 13 steps of 0.04 m.
    Rigidbody& pushed = Ball({1.5f, 0, 0}, {.useGravity = false});
    Rigidbody& wall = Ball({0, 0, -5}, {.isKinematic = true});
    Rigidbody& thrown = Ball({0, 0, -3}, {.useGravity = false});
    thrown.SetVelocity({0, 0, -4});
    // Captured by reference below, so it tells how far the pusher was sent: 50 steps of 0.04 m
    // make 2 m in the second, a speed of 2 m/s.
    float x = 0;
    pusher.Object().Add<FixedStep>([&] { pusher.SetPosition({x += 0.04f, 0, 0}); });

    Wait(1);
    EXPECT_NEAR(pusher.Position().x, x, 1e-5f);
    EXPECT_EQ(pusher.Position().y, 0) << "gravity moves no kinematic body";
    EXPECT_NEAR(pusher.Velocity().x, 2, 0.01f) << "what the moves imply";
    // Touching balls of radius 0.5 have centres 1 m apart; 0.05 m is left for overlap in the
    // contact.
    EXPECT_GT(pushed.Position().x, x + 0.95f);
    EXPECT_GT(pushed.Velocity().x, 1.9f);
    // Contact with the wall is at z = -4. Unstopped, a second at 4 m/s would have taken it to -7.
    EXPECT_GT(thrown.Position().z, -4.05f) << "stopped by the wall";
    EXPECT_EQ(wall.Position(), Vec3(0, 0, -5));
}

TEST_F(PhysicsTest, DragAndVelocityChanges) {
    Rigidbody& slowed = Ball({0, 0, 0}, {.drag = 0.5f, .useGravity = false});
    Rigidbody& heavy = Ball({0, 0, 5}, {.mass = 50, .useGravity = false});
    slowed.SetVelocity({1, 0, 0});
    heavy.AddVelocityChange({0, -9.8f, 0});
    heavy.AddVelocityChange({1, 0, 0});
    Wait(1);
    // Drag is the share of speed lost in a second. An exponential decay would leave exp(-0.5),
    // about 0.61, and fail here.
    EXPECT_NEAR(slowed.Velocity().x, 0.5f, 0.02f) << "half lost in a second";
    // The two changes add up, and mass does not divide them as it would an impulse. Nothing else
    // acts on the body, so the comparison can be exact.
    EXPECT_EQ(heavy.Velocity(), Vec3(1, -9.8f, 0)) << "whatever the mass";
}

TEST_F(PhysicsTest, RaysMeetTheNearestFirstOnTheLayersAsked) {
    // Created out of order, so that the order of the hits cannot come from the order of creation.
    Box({0, 0, 6}, {1, 1, 1}).SetName("far");
    Box({0, 0, 2}, {1, 1, 1}).SetName("near");
    Box({0, 0, 4}, {1, 1, 1}, 1).SetName("middle");
    Ball({0, 0, 8}, {.useGravity = false}).Object().SetName("ball");
    // The rays below start inside this box, and it must never be reported.
    Box({0, 0, 0}, {1, 1, 1}).SetName("around the origin");
    Box({3, 0, 4}, {1, 1, 1}).SetName("aside");
    Step();

    struct Case {
        std::uint32_t mask;
        float maxDistance;
        int capacity;
        std::vector<std::string> names;
    };
    // The near faces are at 1.5, 3.5 and 5.5 m and the ball's at 7.5 m. So 3.4 m ends just before
    // the middle box and 1.4 m before the first. With room for only two hits, the nearest two are
    // kept, not just any two.
    const Case cases[] = {
        {ALL, 100, 8, {"near", "middle", "far", "ball"}},
        {1u << 0, 100, 8, {"near", "far", "ball"}},
        {1u << 1, 100, 8, {"middle"}},
        {ALL, 100, 2, {"near", "middle"}},
        {ALL, 3.4f, 8, {"near"}},
        {ALL, 1.4f, 8, {}},
        {0, 100, 8, {}},
    };
    for (const Case& test : cases) {
        std::array<RaycastHit, 8> hits{};
        // The direction has length 2 on purpose: distances are in metres whatever its length. Were
        // it not normalised, 3.4 would reach 6.8 m and meet the middle and far boxes too.
        const int count = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 2}, std::span(hits).first(test.capacity),
                                                   test.maxDistance, test.mask);
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index)
            names.push_back(hits[index].collider->Object().Name());
        EXPECT_EQ(names, test.names) << "mask " << test.mask << ", " << test.maxDistance << " m";
    }

    std::array<RaycastHit, 4> hits{};
    // Off the axis by 0.2 and 0.1, so the ray passes the ball's centre at a squared distance of
    // 0.05. It meets the surface sqrt(0.25 - 0.05), about 0.447 m, before the centre, at z =
    // 7.553.
    ASSERT_EQ(Physics::RaycastNonAlloc({0.2f, 0.1f, 0}, {0, 0, 1}, hits, 100, 1u << 0), 3);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
    EXPECT_EQ(hits[0].normal, Vec3(0, 0, -1));
    EXPECT_NEAR(hits[2].distance, 7.5f + (0.5f - std::sqrt(0.25f - 0.05f)), 1e-4f) << "the ball's curve";
    EXPECT_NEAR(hits[2].point.z, 8 - std::sqrt(0.25f - 0.05f), 1e-4f);

    // From behind at x = 3 only the box aside is in the way, and the normal turns to face the ray.
    ASSERT_EQ(Physics::RaycastNonAlloc({3, 0, 10}, {0, 0, -1}, hits, 100, ALL), 1);
    EXPECT_EQ(hits[0].point, Vec3(3, 0, 4.5f));
    EXPECT_EQ(hits[0].normal, Vec3(0, 0, 1));
    // A direction of zero length hits nothing.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 0}, hits, 100, ALL), 0);
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsScaleAndTurn) {
    Object& tall = NewObject("tall");
    // The largest factor scales the radius: 0.5 times 3 is 1.5 along every axis, although x is
    // scaled by 1. The top of the sphere is therefore at 4.5 m.
    tall.Transform().SetLocalScale({1, 3, 0.5f});
    tall.Add<SphereCollider>(Vec3(0, 1, 0), 0.5f); // Its centre is at 3 m, its radius 1.5 m.
    Object& turned = Box({10, 0, 0}, {4, 1, 1});
    turned.SetName("turned");
    turned.Transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    turned.Transform().SetLocalScale({1, 1, 2});
    // The collider was added before the turn and the scale, so it has to be told of them.
    turned.Get<BoxCollider>().SyncTransform();
    Step();

    EXPECT_THAT(Overlapping({0, 4.9f, 0}, 0.5f), ElementsAre("tall"));
    EXPECT_THAT(Overlapping({0, 5.1f, 0}, 0.5f), IsEmpty());
    EXPECT_THAT(Overlapping({1.9f, 3, 0}, 0.5f), ElementsAre("tall"));
    // The scale applies before the turn: 4 by 1 by 2 m, with the long side now along z. It reaches
    // z = 2 and x = 11, and the probes end just inside or outside that.
    EXPECT_THAT(Overlapping({10, 0, 2.3f}, 0.4f), ElementsAre("turned")) << "4 m long, now along z";
    EXPECT_THAT(Overlapping({11.4f, 0, 0}, 0.5f), ElementsAre("turned")) << "1 m deep, made 2 m";
    EXPECT_THAT(Overlapping({11.6f, 0, 0}, 0.5f), IsEmpty());
    // Nothing is on layer 1, so even a sphere of 100 m finds nothing.
    EXPECT_THAT(Overlapping({5, 2, 0}, 100, 1u << 1), IsEmpty());
}

TEST_F(PhysicsTest, ACollidersLeavesTheQueriesWhenDisabledDeactivatedOrDestroyed) {
    Object& box = Box({0, 0, 0}, {1, 1, 1});
    Object& holder = Box({2, 0, 0}, {1, 1, 1});
    holder.SetName("holder");
    Rigidbody& body = Ball({4, 0, 0}, {.useGravity = false});
    Object& part = body.Object().AddChild("part");
    part.Transform().SetLocalPosition({0, 0, 2});
    part.Add<BoxCollider>(Vec3(0), Vec3(1)).SetTrigger(true);
    Step();
    EXPECT_THAT(Overlapping({2, 0, 0}, 3), UnorderedElementsAre("Box", "holder", "Ball", "part"));

    box.Get<BoxCollider>().SetEnabled(false);
    holder.SetActive(false);
    part.SetActive(false);
    // No step comes first: disabling and deactivating take effect at once, as does the return
    // below.
    EXPECT_THAT(Overlapping({2, 0, 0}, 3), ElementsAre("Ball"));

    box.Get<BoxCollider>().SetEnabled(true);
    holder.SetActive(true);
    part.SetActive(true);
    // Only the body's own shape goes; the child's shape on the same body stays.
    body.Object().Get<SphereCollider>().SetEnabled(false);
    EXPECT_THAT(Overlapping({2, 0, 0}, 3), UnorderedElementsAre("Box", "holder", "part"));

    // The child part goes with its parent.
    body.Object().Destroy();
    box.Destroy();
    Step();
    EXPECT_THAT(Overlapping({2, 0, 0}, 3), ElementsAre("holder"));
}

TEST_F(PhysicsTest, ALoneTriggerIsFoundWhereItWasLastPutAndBoundsFindCandidates) {
    Object& wall = Box({0, 0, 4}, {1, 1, 1});
    wall.SetName("wall");
    Box({20, 0, 0}, {1, 1, 1}, 3).SetName("far");
    Object& fish = NewObject("fish");
    fish.SetLayer(2);
    fish.Transform().SetPosition({0, 0, 8});
    auto& sphere = fish.Add<SphereCollider>(Vec3(0), 0.5f);
    sphere.SetTrigger(true);
    Step();

    // Like Overlapping, but for an axis-aligned box given by its two corners.
    const auto candidates = [](Vec3 min, Vec3 max, std::uint32_t mask) {
        std::array<Collider*, 8> found{};
        const int count = Physics::OverlapBoundsNonAlloc(min, max, found, mask);
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index)
            names.push_back(found[index]->Object().Name());
        return names;
    };
    EXPECT_THAT(candidates({-1, -1, 3}, {1, 1, 9}, ALL), UnorderedElementsAre("wall", "fish"));
    EXPECT_THAT(candidates({-1, -1, 3}, {1, 1, 9}, 1u << 2), ElementsAre("fish"));
    EXPECT_THAT(candidates({19, -1, -1}, {21, 1, 1}, ALL), ElementsAre("far"));
    EXPECT_THAT(candidates({5, 5, 5}, {6, 6, 6}, ALL), IsEmpty());
    // The corners of the first query swapped: they are not put in order, so nothing can lie
    // between them.
    EXPECT_THAT(candidates({1, 1, 9}, {-1, -1, 3}, ALL), IsEmpty()) << "an empty box";

    RaycastHit hit;
    ASSERT_TRUE(wall.Get<BoxCollider>().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_EQ(hit.collider, &wall.Get<BoxCollider>());
    EXPECT_FALSE(wall.Get<BoxCollider>().Raycast({0, 0, 0}, {0, 0, 1}, 3, hit)) << "too short";
    // A ray that starts inside a shape does not hit it, as in the queries of the whole world.
    EXPECT_FALSE(wall.Get<BoxCollider>().Raycast({0, 0, 4}, {0, 0, 1}, 100, hit)) << "from inside";
    // The radii add up to 1.1 m: centres 1 m apart overlap, and 1.2 m apart do not.
    EXPECT_TRUE(sphere.OverlapsSphere({0, 0, 9}, 0.6f));
    EXPECT_FALSE(sphere.OverlapsSphere({0, 0, 9.2f}, 0.6f));

    std::array<RaycastHit, 4> hits{};
    // Rays report triggers as well as solid shapes.
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100, ALL), 2);
    EXPECT_EQ(hits[1].collider, &sphere);
    EXPECT_NEAR(hits[1].distance, 7.5f, 1e-5f);

    // It stays where it was put until it is put again.
    fish.Transform().SetPosition({5, 0, 8});
    Step();
    EXPECT_THAT(Overlapping({0, 0, 8}, 0.1f), ElementsAre("fish"));
    sphere.SyncTransform();
    EXPECT_THAT(Overlapping({0, 0, 8}, 0.1f), IsEmpty());
    EXPECT_THAT(Overlapping({5, 0, 8}, 0.1f), ElementsAre("fish"));

    sphere.SetTrigger(false);
    EXPECT_THAT(Overlapping({5, 0, 8}, 0.1f), ElementsAre("fish")) << "as a static shape";
    fish.SetActive(false);
    EXPECT_THAT(Overlapping({5, 0, 8}, 0.1f), IsEmpty());
    // Changed while inactive, so the shape must come back as a trigger when the object does.
    sphere.SetTrigger(true);
    fish.SetActive(true);
    EXPECT_THAT(candidates({4, -1, 7}, {6, 1, 9}, ALL), ElementsAre("fish"));
}

TEST_F(PhysicsTest, AStaticColliderTakesTheWorldPoseThatItsCallerGives) {
    // Turns ahead, +z, into +x.
    const Quat right = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
    for (const bool isTrigger : {true, false}) {
        Object& fish = NewObject("fish");
        fish.Transform().SetLocalScale(Vec3(2));
        // Its centre lies 2 m ahead of the object, and its radius is 0.5 m.
        auto& sphere = fish.Add<SphereCollider>(Vec3(0, 0, 1), 0.25f);
        sphere.SetTrigger(isTrigger);
        Step();
        ASSERT_THAT(Overlapping({0, 0, 2}, 0.1f), ElementsAre("fish"));

        // The object stays where it is, so that only the pose given can move the shape.
        sphere.SyncTransform({5, 0, 0}, right);
        EXPECT_THAT(Overlapping({0, 0, 2}, 0.1f), IsEmpty()) << isTrigger;
        // The centre is 2 m ahead of x = 5, at 7, and the radius is 0.5, so the shape begins at
        // 6.5.
        EXPECT_THAT(Overlapping({6.6f, 0, 0}, 0.05f), ElementsAre("fish")) << isTrigger << ": ahead, turned and scaled";
        EXPECT_THAT(Overlapping({6.4f, 0, 0}, 0.05f), IsEmpty()) << isTrigger;
        // Removed before the second round, whose fish has the same name and place.
        fish.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, APartMovesWithItsBodyAndATriggerPushesNothing) {
    Box({0, 0, 0}, {10, 1, 10});
    // Without rotation the part stays straight below the ball as it slides.
    Rigidbody& body = Ball({0, 3, 0}, {.freezeRotation = true});
    body.SetVelocity({1, 0, 0});
    Object& part = body.Object().AddChild("part");
    part.Transform().SetLocalPosition({0, -2, 0});
    part.Add<SphereCollider>(Vec3(0), 0.5f).SetTrigger(true);
    Wait(1);
    EXPECT_NEAR(body.Position().y, 1, 0.02f) << "the part sank into the ground";
    // With the body at y = 1 the part is at -1, below the box, whose underside at -0.5 the probe
    // still reaches.
    EXPECT_THAT(Overlapping(body.Position() + Vec3(0, -2, 0), 0.6f), UnorderedElementsAre("Box", "part"));

    part.Get<SphereCollider>().SetTrigger(false);
    // Lifted first, as the part, now solid, would otherwise start under the ground. At 3 the
    // part's centre is at 1, just resting on the box.
    body.SetPosition({0, 3, 0});
    Wait(1);
    EXPECT_NEAR(body.Position().y, 3, 0.05f) << "standing on the part";
}

TEST_F(PhysicsTest, ABodyTurnsAboutTheMiddleOfALoneShapeAndAdoptsStaticColliders) {
    Object& object = NewObject("Off centre");
    object.Transform().SetPosition({0, 5, 0});
    // Added before there is a body, so it starts out as a static shape that the body must take
    // over.
    object.Add<BoxCollider>(Vec3(2, 0, 0), Vec3(1));
    Step();
    EXPECT_THAT(Overlapping({2, 5, 0}, 0.1f), ElementsAre("Off centre"));

    auto& body = object.Add<Rigidbody>(Rigidbody::Options{.angularDrag = 0, .useGravity = false});
    body.SetAngularVelocity({0, glm::radians(90.0f), 0});
    Wait(1);
    // The centre of mass is the box's, at (2, 5, 0). The object's origin lies at (-2, 0, 0) from
    // it, and a quarter turn about y takes that offset to (0, 0, 2).
    EXPECT_NEAR(glm::distance(body.Position(), Vec3(2, 5, 2)), 0, 0.03f) << "a quarter turn about the box";
    EXPECT_NEAR(glm::distance(object.Transform().Position(), Vec3(2, 5, 2)), 0, 0.05f);
    EXPECT_THAT(Overlapping({2, 5, 0}, 0.1f), ElementsAre("Off centre"));
    EXPECT_THAT(Overlapping({0, 5, 0}, 0.1f), IsEmpty()) << "no static copy left behind";

    body.SetPosition({10, 0, 0});
    // SetPosition places the object's origin, not the centre of mass, so the box is found at its
    // turned offset from there, without a step.
    EXPECT_THAT(Overlapping(Vec3(10, 0, 0) + body.Rotation() * Vec3(2, 0, 0), 0.1f), ElementsAre("Off centre"));
}

TEST_F(PhysicsTest, TheObjectIsDrawnBetweenStepsAndGameCodeMeetsTheRealPose) {
    Rigidbody& body = Ball({0, 0, 0}, {.useGravity = false});
    body.SetVelocity({1, 0, 0});
    std::vector<float> seenInFixedUpdate;
    body.Object().Add<FixedStep>([&] { seenInFixedUpdate.push_back(body.Transform().Position().x); });

    StepAndAHalf();
    // The body has made one whole step of 0.02 m, but is drawn halfway between its last two poses,
    // at 0.01.
    EXPECT_NEAR(body.Position().x, 0.02f, 1e-6f);
    EXPECT_NEAR(body.Transform().Position().x, 0.01f, 1e-6f);
    EXPECT_NEAR(body.DrawnPosition().x, 0.01f, 1e-6f);
    host.Step(std::chrono::milliseconds(10));
    EXPECT_NEAR(body.Transform().Position().x, 0.02f, 1e-6f) << "halfway through the next step";
    // The second step started from 0.02. Had game code met the drawn pose, this would be 0.01.
    EXPECT_NEAR(seenInFixedUpdate.back(), 0.02f, 1e-6f);

    body.Transform().SetPosition({5, 0, 0});
    host.Step(std::chrono::milliseconds(20));
    EXPECT_NEAR(seenInFixedUpdate.back(), 5, 1e-6f) << "a moved transform moves the body";
    EXPECT_NEAR(body.Position().x, 5.02f, 1e-5f);
    // Drawn from 5 onwards, not between there and the old place near 0.
    EXPECT_NEAR(body.Transform().Position().x, 5.0f, 1e-5f) << "a teleport is not smeared";
}

TEST_F(PhysicsTest, AStepOfCastingBodiesAllocatesNothingOnceTheyHaveMet) {
    if (Allocations::Count() < 0)
        GTEST_SKIP() << "Allocations are not counted under AddressSanitizer";
    Box({0, 0, 0}, {20, 1, 20});
    std::vector<Rigidbody*> bodies;
    // Four rows of five, 2 m apart so that they do not touch, at the height where they rest on the
    // box. Index 7 is in column 2 and row 1, at x = 0 and z = 2.
    for (int index = 0; index < 20; ++index)
        bodies.push_back(&Ball({static_cast<float>(index % 5) * 2 - 4, 1, static_cast<float>(index / 5) * 2}, {}));
    Step();

    Physics& physics = Physics::Current();
    std::array<RaycastHit, 16> hits{};
    std::array<Collider*, 16> found{};
    const auto step = [&] {
        for (Rigidbody* body : bodies) {
            Physics::RaycastNonAlloc(body->Position(), {0, -1, 1}, hits, 3, ALL);
            Physics::OverlapSphereNonAlloc(body->Position() + Vec3(0, 0, 0.5f), 0.6f, found, ALL);
        }
        // Stepped directly rather than through the host, so that only the work of the physics is
        // counted.
        physics.Step(Time::FIXED_DELTA);
    };
    // A long run first, so that contacts have formed and buffers have grown before the count is
    // taken.
    for (int index = 0; index < 200; ++index)
        step();
    const std::int64_t before = Allocations::Count();
    for (int index = 0; index < 100; ++index)
        step();
    EXPECT_EQ(Allocations::Count() - before, 0);
}

} // namespace
} // namespace Engine
