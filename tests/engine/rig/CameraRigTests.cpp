/*
 * Drives a camera brain frame by frame and checks the real camera it controls: position, rotation,
 * field of view and where targets land on screen. The fixture puts one camera and one brain on a
 * single object, and each test adds virtual cameras that compete by priority. A test changes a
 * virtual camera, a target or an impulse, steps the host with Run, and only then reads the result,
 * since the brain answers during a step. The tests cover choosing and blending, following and
 * aiming, shake, and the height limits set by ground and ceiling.
 */
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "support/GameTest.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

class CameraRig : public Tests::GameTest {
protected:
    // A one-second blend lets tests read milliseconds as thousandths of the blend. The mask has
    // only bit 3 set, so AddGround and the rock must use layer 3 to count as ground.
    CameraRig() {
        Object& object = NewObject("World Camera");
        camera = &object.Add<Camera>(Camera::Options{});
        brain = &object.Add<CameraBrain>(CameraBrain::Options{.blendSeconds = 1, .groundMask = 1u << 3});
    }

    static VirtualCamera& Virtual(Vec3 position, int priority, float fieldOfView = 50) {
        Object& object = NewObject("Virtual Camera");
        object.Transform().SetPosition(position);
        return object.Add<VirtualCamera>(VirtualCamera::Options{.priority = priority, .fieldOfView = fieldOfView});
    }

    /// Sand on the rig's ground layer, its top at 0 m.
    static void AddGround() {
        Object& ground = NewObject("Sand");
        ground.SetLayer(3);
        // The box is 2 m high and centred at y = -1, which puts its top at 0.
        ground.Transform().SetPosition({0, -1, 0});
        ground.Add<BoxCollider>(Vec3(0), Vec3(100, 2, 100));
    }

    // Steps in whole 10 ms frames, so a duration that is not a multiple of 10 rounds up: 15 would
    // run two frames.
    void Run(int milliseconds) {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 10)
            host.Step(std::chrono::milliseconds(10));
    }

    Vec3 Where() const { return camera->Transform().Position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRig, TheHighestPriorityIsLiveAndAChangeBlendsWithEasing) {
    VirtualCamera& low = Virtual({0, 0, 0}, 10, 40);
    VirtualCamera& high = Virtual({10, 0, 0}, 5, 60);
    Run(10);
    EXPECT_EQ(brain->Live(), &low);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Where(), Vec3(0));
    EXPECT_EQ(camera->FieldOfView(), 40);

    high.SetPriority(20);
    // This first frame starts the blend at weight zero, so blend time is counted from after it.
    // The next 250 ms are exactly a quarter of the second.
    Run(10);
    EXPECT_EQ(brain->Live(), &high);
    EXPECT_TRUE(brain->IsBlending());
    Run(250);
    // Smoothstep at t = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, where a linear blend would
    // give 0.25.
    EXPECT_NEAR(Where().x, 10 * 0.15625f, 1e-3f) << "easing in: a quarter of the time, a sixth of the way";
    Run(250);
    EXPECT_NEAR(Where().x, 5, 1e-3f);
    EXPECT_NEAR(camera->FieldOfView(), 50, 1e-3f);
    Run(500);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Where(), Vec3(10, 0, 0));

    low.SetPriority(20);
    Run(10);
    EXPECT_EQ(brain->Live(), &high) << "among equals, the one activated last";
    // Switching it off and on makes it the latest to be activated, which wins the tie at priority
    // 20.
    low.SetEnabled(false);
    low.SetEnabled(true);
    Run(10);
    EXPECT_EQ(brain->Live(), &low);
    low.Object().SetActive(false);
    Run(10);
    EXPECT_EQ(brain->Live(), &high);
}

TEST_F(CameraRig, ACameraWithABlendOfItsOwnArrivesInThatTime) {
    Virtual({0, 0, 0}, 10);
    VirtualCamera& quick = Virtual({10, 0, 0}, 5);
    quick.SetBlendInSeconds(0.2f);
    Run(10);
    quick.SetPriority(20);
    // One frame to start and 100 ms of the camera's own 200 ms make half the blend. With the
    // brain's one second it would be only a tenth of the way in time, far short of 5.
    Run(110);
    EXPECT_NEAR(Where().x, 5, 0.6f);
    Run(100);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Where(), Vec3(10, 0, 0));
}

// The two cameras stand on opposite sides of the target, about 10 m away. Blending positions in a
// straight line would pass through or right beside the target, so the path has to go around it.
TEST_F(CameraRig, ABlendToACameraThatAimsAtATargetSwingsAroundItWithTheTargetInTheMiddle) {
    Object& target = NewObject("Shark");
    // From either side of the target, the second a little off the straight line through it.
    for (const Vec3 far : {Vec3(0.5f, 0, 10), Vec3(0, 0, 10)}) {
        VirtualCamera& near = Virtual({0, 0, -10}, 10);
        near.SetLookAt(&target.Transform());
        VirtualCamera& across = Virtual(far, 5);
        across.SetLookAt(&target.Transform());
        across.Snap();
        Run(10);
        across.SetPriority(20);
        float nearest = 1e9f;
        float offCentre = 0;
        const Vec2 middle = Device::Current().Resolution().AsVec2() * 0.5f;
        // 110 frames last 1.1 s, a little longer than the blend, so the minimum and maximum cover
        // the whole swing and its end.
        for (int step = 0; step < 110; ++step) {
            Run(10);
            nearest = std::min(nearest, glm::length(Where()));
            const Vec3 seen = camera->WorldToScreenPoint(Vec3(0));
            // A point behind the camera can still project near the middle, so a depth of zero or
            // less counts as a huge miss.
            offCentre = std::max(offCentre, seen.z > 0 ? glm::distance(Vec2(seen), middle) : 1e9f);
        }
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_NEAR(glm::distance(Where(), far), 0, 1e-4f);
        EXPECT_GT(nearest, 9.9f) << "never nearer the target than either end";
        EXPECT_LT(offCentre, 0.5f) << "pixels: both views have it in the middle, and so has every one between";
        // Both cameras are retired so that the next round starts with its own pair. The old one at
        // priority 20 would otherwise outrank the new one at 10.
        near.Object().SetActive(false);
        across.Object().SetActive(false);
        Run(10);
    }
}

TEST_F(CameraRig, ItFollowsInTheTargetsSpaceAndAimsItAtTheScreenPoint) {
    Object& shark = NewObject("Shark");
    shark.Transform().SetPosition({5, 2, 5});
    shark.Transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0))); // Facing +x.
    VirtualCamera& follower = Virtual({0, 0, 0}, 10);
    follower.SetFollow(&shark.Transform());
    follower.SetLookAt(&shark.Transform());
    // In the target's space, -4 along z becomes -4 along world x after the quarter turn, so (5, 2,
    // 5) leads to (1, 3, 5).
    follower.Following().offset = {0, 1, -4};
    follower.Aiming().screenPoint = {0.5f, 0.3f};
    follower.Snap();
    Run(10);
    EXPECT_NEAR(glm::distance(Where(), Vec3(1, 3, 5)), 0, 1e-4f) << "behind the shark and above it";
    const Vec3 seen = camera->WorldToScreenPoint(shark.Transform().Position());
    const Vec2 resolution = Device::Current().Resolution().AsVec2();
    EXPECT_NEAR(seen.x / resolution.x, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.y / resolution.y, 0.3f, 1e-3f);

    // Damped: a jump of the target is followed most of the way within the damping's time, not at once.
    follower.Following().damping = 0.5f;
    follower.Following().inTargetSpace = false;
    // Now in world space, a yaw of -90 gives the offset (4, 0, 0) and the goal (9, 2, 5). The
    // camera starts about 8 m from there, so being over 4 m away after 20 ms shows the damping at
    // work.
    follower.Following().offset = VirtualCamera::OrbitOffset(-90, 0, 4);
    Run(20);
    const float early = glm::distance(Where(), Vec3(9, 2, 5));
    Run(2000);
    EXPECT_GT(early, 4);
    EXPECT_NEAR(glm::distance(Where(), Vec3(9, 2, 5)), 0, 1e-3f) << "orbited to face -x";
    follower.Following().offset = VirtualCamera::OrbitOffset(0, 30, 4);
    // Snap skips the damping still set to 0.5, so a single frame reaches the goal. A pitch of 30
    // degrees at 4 m raises the camera by 2 and moves it back by 4 * sqrt(0.75).
    follower.Snap();
    Run(10);
    EXPECT_NEAR(glm::distance(Where(), Vec3(5, 2 + 2, 5 - 4 * std::sqrt(0.75f))), 0, 1e-4f) << "looking down";
}

TEST_F(CameraRig, AShakeDecaysToNothing) {
    Virtual({0, 0, 0}, 10);
    auto& impulse = NewObject("Bite").Add<CameraImpulse>(CameraImpulse::Options{.amplitude = 0.1f, .seconds = 0.5f});
    Run(10);
    impulse.GenerateImpulse();
    float largest = 0;
    float late = 0;
    for (int frame = 0; frame < 50; ++frame) {
        Run(10);
        largest = std::max(largest, glm::length(Where()));
        // Frames 40 to 49 are the last fifth of the half-second shake, where it must have dropped
        // below a tenth of its peak.
        if (frame >= 40)
            late = std::max(late, glm::length(Where()));
    }
    EXPECT_GT(largest, 0.03f);
    EXPECT_LT(largest, 0.1f * 1.8f);
    EXPECT_LT(late, largest * 0.1f);
    Run(20);
    // Exact comparison: once the shake is over, no remainder may be left in the position or the
    // rotation.
    EXPECT_EQ(Where(), Vec3(0));
    EXPECT_EQ(camera->Transform().Rotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(CameraImpulse::Offset(), Vec3(0));
}

TEST_F(CameraRig, TheCameraStaysAboveTheGroundAndBelowTheSurface) {
    AddGround();
    Object& rock = NewObject("Rock");
    rock.Transform().SetPosition({5, 1, 0}); // Its top is at 2 m.
    rock.Add<BoxCollider>(Vec3(0), Vec3(2, 2, 2));
    Object& elsewhere = NewObject("Other layer");
    elsewhere.SetLayer(4);
    elsewhere.Add<BoxCollider>(Vec3(-5, 5, 0), Vec3(2, 2, 2));
    brain->SetCeilingY(8);
    VirtualCamera& moving = Virtual({0, 0, 0}, 10);
    Run(10);
    // The rock changes layer after a frame has already run, so the cases at x = 5 also need a
    // later layer change to be picked up.
    rock.SetLayer(3);

    struct Case {
        Vec3 wanted;
        float y;
    };
    // The camera keeps 0.3 m from both limits: -4 rises to 0.3, a spot inside the rock rises to
    // 2.3, and 12 under the ceiling at 8 drops to 7.7. Heights already within the limits stay as
    // they are, as does the last case, inside a box whose layer is outside the mask.
    const Case cases[] = {
        {{0, 3, 0}, 3},       {{0, -4, 0}, 0.3f}, {{0, 0.1f, 0}, 0.3f}, {{5, 1, 0}, 2.3f},
        {{5, 2.5f, 0}, 2.5f}, {{0, 12, 0}, 7.7f}, {{-5, 5, 0}, 5},
    };
    for (const Case& test : cases) {
        moving.Transform().SetPosition(test.wanted);
        moving.Snap();
        Run(10);
        EXPECT_NEAR(Where().y, test.y, 1e-4f) << "wanted at " << test.wanted.x << ", " << test.wanted.y;
        EXPECT_EQ(Vec2(Where().x, Where().z), Vec2(test.wanted.x, test.wanted.z));
    }
}

// The ground lifts the camera from -2 to 0.3. A rotation worked out for the lower position would
// put the target elsewhere on screen, so the aim has to suit the corrected height.
TEST_F(CameraRig, KeptAboveTheGroundItStillHoldsWhatItAimsAtWhereItWas) {
    AddGround();
    Object& target = NewObject("Shark");
    target.Transform().SetPosition({0, 1, 10});
    VirtualCamera& low = Virtual({0, -2, 0}, 10);
    low.SetLookAt(&target.Transform());
    low.Aiming().screenPoint = {0.5f, 0.4f};
    low.Snap();
    Run(10);
    EXPECT_NEAR(Where().y, 0.3f, 1e-4f);
    const Vec3 seen = camera->WorldToScreenPoint(target.Transform().Position());
    const Vec2 resolution = Device::Current().Resolution().AsVec2();
    EXPECT_NEAR(seen.x / resolution.x, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.y / resolution.y, 0.4f, 1e-3f);
}

} // namespace
} // namespace Engine
