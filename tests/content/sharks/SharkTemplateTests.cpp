/*
 * Instantiates the shark templates in a running game, steps it frame by frame and reads back what
 * the components come to. The first two tests hold each species' view against its shape, its
 * master data row and the screen. The other two drive a single shark through its view and watch
 * the jaw's rotation and the body renderer's Parameters, where x is the phase of the tail's wave,
 * y its sway and z the bend of a turn.
 */
#include "content/Game.h"
#include "content/sharks/SharkMotion.h"
#include "content/sharks/SharkShape.h"
#include "content/sharks/SharkTemplates.h"
#include "data/master/MasterData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Device.h"
#include "framework/core/Layer.h"
#include "framework/core/ResourcePath.h"
#include "support/GameTest.h"
#include "world/SharkMouth.h"
#include "world/SharkSensor.h"
#include "world/SharkView.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace Vantor {
namespace {

using namespace Engine;
using Key = SharkView::AnimationKey;

class SharkTemplates : public Tests::GameTest {
protected:
    // GoogleTest makes a new fixture for each test, so the content is registered again before each
    // body runs.
    SharkTemplates() { RegisterContent(); }

    static SharkView& Instantiate(SharkType type) {
        // The path is the shark root followed by the type's number, so the templates have to be
        // named by that number.
        Object& shark =
            Template::Load(fmt::format("{}{}", ResourcePath::SHARK_ROOT, static_cast<int>(type))).Instantiate();
        return shark.Get<SharkView>();
    }
};

TEST_F(SharkTemplates, GiveEverySpeciesWhatItsViewNeeds) {
    for (const Sharks::SharkShape& shape : Sharks::SharkShapes()) {
        SCOPED_TRACE(static_cast<int>(shape.type));
        SharkView& view = Instantiate(shape.type);
        Step();
        const auto row = MasterData::SharkMaster().Find(shape.type);
        // An assertion, because the row is dereferenced just below.
        ASSERT_TRUE(row);
        const float length = shape.length;
        // The row answers in centimetres: 400 matches a shape of length 4, give or take 0.01.
        EXPECT_NEAR(row->CalcSizeCentimeter(1'000'000'000) / 100, length, 0.01f);

        EXPECT_EQ(view.SharkType(), shape.type);
        EXPECT_EQ(view.Object().Layer(), Layer::Unit());
        EXPECT_FLOAT_EQ(view.Object().Get<BoxCollider>().Size().z, length);
        EXPECT_FALSE(view.Rigidbody().Settings().useGravity);
        EXPECT_TRUE(view.Rigidbody().Settings().freezeRotation);
        EXPECT_GT(view.Rigidbody().Settings().drag, 0);
        // Big animals glide slower for their length and turn more slowly.
        EXPECT_LT(view.MoveSpeed() / length, 0.45f);
        // With the limit above, a shark of length 4 must move at between 0.4 and 1.8.
        EXPECT_GT(view.MoveSpeed(), 0.4f);
        const bool bites = shape.type != SharkType::SawShark && shape.type != SharkType::WhaleShark;
        EXPECT_EQ(view.CanBiteCamera(), bites);
        const bool large = shape.length > 5;
        // Length is asked first, so a saw shark longer than 5 would count as large. A length of
        // exactly 5 is not large.
        EXPECT_EQ(view.SharkSizeType(), large                               ? SharkSizeType::Large
                                        : shape.type == SharkType::SawShark ? SharkSizeType::Small
                                                                            : SharkSizeType::Medium);
        EXPECT_EQ(view.Sensor().SizeType(), view.SharkSizeType());

        // The sensor looks ahead of the snout; the mouth's sphere sits at the mouth, in front of the middle.
        const Transform& root = view.Transform();
        // Taken into the shark's own space, where z runs along the body, so the limits can be
        // fractions of its length.
        const Vec3 sensor = root.ToLocal(view.Sensor().Transform().Position());
        EXPECT_GT(sensor.z, 0.45f * length);
        ASSERT_FALSE(view.Sensor().ForwardSensors().empty());
        EXPECT_GT(view.Sensor().ForwardSensors()[0].LocalOffset().z, 0.2f * length);
        const Vec3 mouth = root.ToLocal(view.Mouth().Transform().Position());
        EXPECT_GT(mouth.z, 0.15f * length);
        EXPECT_LT(mouth.y, 0.05f * length);
        EXPECT_GT(view.Mouth().Collider().Radius(), 0.02f * length);

        // The bite camera stands in front of the mouth and looks into it.
        const Transform& bite = view.BiteCameraParent();
        const Vec3 toMouth = glm::normalize(view.Mouth().Transform().Position() - bite.Position());
        // Compares world positions, and so presumes that the shark faces along +z.
        EXPECT_GT(bite.Position().z, view.Mouth().Transform().Position().z);
        // A cosine of 0.95 allows the camera to look about 18° past the mouth.
        EXPECT_GT(glm::dot(bite.Forward(), toMouth), 0.95f);

        EXPECT_LT(view.CameraDistanceMin(), view.DefaultCameraDistance());
        EXPECT_GT(view.CameraDistanceMax(), view.DefaultCameraDistance());
        // A frame passes between destroying this shark and creating the next, so that two species
        // do not share one.
        view.Object().Destroy();
        Step();
    }
}

TEST_F(SharkTemplates, FrameTheWholeSharkUpCloseOnScreensOfEveryShape) {
    for (const Size screen : {Size{540, 960}, Size{360, 800}, Size{768, 1024}}) {
        // Has to come before Camera::Aspect() is read. The narrowest screen, 360 by 800 with an
        // aspect of 0.45, shows the least width at a given distance and is the hardest to satisfy.
        Device::Current().SetResolution(screen);
        for (const Sharks::SharkShape& shape : Sharks::SharkShapes()) {
            SCOPED_TRACE(fmt::format("{}x{}, species {}", screen.width, screen.height, static_cast<int>(shape.type)));
            SharkView& view = Instantiate(shape.type);
            // From its default distance, the close-up camera sees from its look target past the tail, or half of a
            // giant.
            const float halfWidth = std::tan(glm::radians(FOCUS_FIELD_OF_VIEW * 0.5f)) * Camera::Aspect();
            // The tail is at minus half the length: with a target at z = 1 on a shark of length 4,
            // it is 3 away.
            const float toTail = view.Transform().ToLocal(view.LookTarget().Position()).z + 0.5f * shape.length;
            const float seen = shape.length > 8 ? 0.5f : 1.05f;
            // halfWidth is what the camera sees to one side at a distance of 1, so the product is
            // what it sees at the default distance. For the 3 above that must exceed 3.15; a shark
            // longer than 8 needs only half of its distance to the tail.
            EXPECT_GT(view.DefaultCameraDistance() * halfWidth, seen * toTail);
            view.Object().Destroy();
            Step();
        }
    }
}

TEST_F(SharkTemplates, OpenTheJawAndBeatTheTailAsTheAnimatorPlays) {
    SharkView& view = Instantiate(SharkType::GreatWhiteShark);
    const Object& jaw = *view.Object().FindByName("jaw");
    const auto& body = view.Object().FindByName("body")->Get<MeshRenderer>();
    // glm::angle gives the size of the turn without its direction, so this tells how far the jaw
    // is from rest and not which way it went.
    const auto jawAngle = [&] { return glm::degrees(glm::angle(jaw.Transform().LocalRotation())); };
    Step(10);
    EXPECT_LT(jawAngle(), 8);

    // Swimming beats the tail: the wave's phase moves on and the sway is full.
    view.PlaySwimForward();
    const float phase = body.Parameters().x;
    Wait(0.5);
    // Asks only for a change, so it does not matter whether the phase has wrapped round.
    EXPECT_NE(body.Parameters().x, phase);
    EXPECT_GT(body.Parameters().y, 0.05f);
    // Jaw and body are separate meshes, so with different parameters they would bend apart at the
    // head.
    EXPECT_EQ(view.Object().FindByName("jaw")->Get<MeshRenderer>().Parameters(), body.Parameters());

    // Idling slows it, without a jump from one frame to the next.
    view.PlayIdle();
    float sway = body.Parameters().y;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // The sway has to get from above 0.05 to below 0.045 in steps smaller than 0.01; a switch
        // that set it at once to a far lower value would fail.
        EXPECT_LT(std::abs(body.Parameters().y - sway), 0.01f) << "frame " << frame;
        sway = body.Parameters().y;
    }
    EXPECT_LT(sway, 0.045f);

    // The tear-off gapes, and the jaw closes again once it is over.
    view.PlayTearOff();
    float widest = 0;
    float last = jawAngle();
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        // Holds for opening and closing alike, so the jaw may neither snap open nor snap shut.
        EXPECT_LT(std::abs(jawAngle() - last), 8) << "frame " << frame;
        last = jawAngle();
        widest = std::max(widest, last);
    }
    // A gape of 40° would ask for more than 32° at the widest frame.
    EXPECT_GT(widest, 0.8f * Sharks::ShapeOf(SharkType::GreatWhiteShark).mouth.gape);
    Wait(1);
    EXPECT_LT(jawAngle(), 10);

    view.PlayEat();
    // Catches the jaw in the middle of the bite; a second later it must have closed again.
    Wait(0.3);
    EXPECT_GT(jawAngle(), 15);
    Wait(1);
    EXPECT_LT(jawAngle(), 10);
}

TEST_F(SharkTemplates, CurveTheBodyIntoATurn) {
    SharkView& view = Instantiate(SharkType::BullShark);
    const auto& body = view.Object().FindByName("body")->Get<MeshRenderer>();
    view.PlaySwimForward();
    Step(30);
    EXPECT_NEAR(body.Parameters().z, 0, 0.05f);

    // Turning right swings the tail out to the left, and it straightens again after the turn.
    for (int frame = 0; frame < 60; ++frame) {
        // The heading goes through 0°, 0.8°, 1.6° and on to 47.2°, one step a frame, while the
        // position stays put, so the bend comes from turning alone.
        view.SetPositionAndRotation(Vec3(0),
                                    glm::angleAxis(glm::radians(0.8f * static_cast<float>(frame)), Vec3(0, 1, 0)));
        Step();
    }
    EXPECT_LT(body.Parameters().z, -0.3f);
    // The heading stays where the loop left it, so the bend must follow the rate of turning and
    // not the angle reached.
    Wait(2);
    EXPECT_NEAR(body.Parameters().z, 0, 0.05f);
}

} // namespace
} // namespace Vantor
