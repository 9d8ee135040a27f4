/*
 * Checks how the aquarium is put together: which area is current, where its water surface and
 * decorations end up, which virtual camera has the high priority, and which shark records get a
 * view. The tests act through the service, the camera controller and the shark manager, then look
 * up background objects by name to see the effect. Area, priorities and views are state that
 * carries over from one call to the next, so the order of calls within a test matters.
 */
#include "data/user/UserData.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "world/AquariumFixture.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkState.h"
#include "world/SharkView.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using Engine::Vec3;
using enum AreaSetting::DecorationType;

class Aquarium : public AquariumTest {
protected:
    static Engine::VirtualCamera& Virtual(std::string_view name) {
        return Background(name).Get<Engine::VirtualCamera>();
    }
};

TEST_F(Aquarium, BuildsAreaZeroForAMissingArea) {
    Service().Initialize(nullptr);
    // Asserted rather than expected, because the next line goes through the pointer.
    ASSERT_NE(GameService::AreaSetting(), nullptr);
    EXPECT_EQ(GameService::AreaSetting()->Object().Name(), "area_0");

    // No area is registered under 7 here, so the number ends at `area_0` just as the null pointer
    // did.
    Service().Initialize(7);
    EXPECT_EQ(GameService::AreaSetting()->Object().Name(), "area_0");
    EXPECT_EQ(Virtual("defaultCamera").Transform().Position(), Vec3(0, 4, -15));
}

TEST_F(Aquarium, FollowsTheAreaGivenLast) {
    // The two hidden sets share nothing, so the switch has to show what the tutorial hid as well
    // as hide `Deco2`. Listing `Deco2` twice must make no difference.
    RegisterArea("1", {.waterSurfaceY = 20, .hidden = {Deco2, Deco2}});
    RegisterArea("tutorial", {.waterSurfaceY = 14, .hidden = {Deco1, Deco3}});
    // The odd x and z show later, at (3, 20, 4), that an area change moves the surface in y alone.
    Background("waterSurface").Transform().SetPosition({3, 0, 4});

    Service().Initialize(&Engine::Template::Load("Prefabs/Area/area_tutorial").Instantiate().Get<AreaSetting>());
    EXPECT_EQ(GameService::WaterSurfaceY(), 14);
    EXPECT_FALSE(Background("deco1").IsActive());
    EXPECT_TRUE(Background("deco2").IsActive());
    EXPECT_FALSE(Background("deco3").IsActive());

    Service().Initialize(1);
    EXPECT_EQ(GameService::WaterSurfaceY(), 20);
    EXPECT_EQ(Background("waterSurface").Transform().Position(), Vec3(3, 20, 4));
    EXPECT_EQ(Background("worldCamera").Get<Engine::Camera>().WaterSurfaceY(), 20);
    EXPECT_TRUE(Background("deco1").IsActive());
    EXPECT_FALSE(Background("deco2").IsActive());
    EXPECT_TRUE(Background("deco3").IsActive());
}

TEST_F(Aquarium, KeepsOneCurrentCameraAtHighPriority) {
    Engine::VirtualCamera& standard = Virtual("defaultCamera");
    Engine::VirtualCamera& focus = Virtual("focusCamera");
    Engine::VirtualCamera& bitten = Virtual("bittenCamera");
    EXPECT_EQ(standard.Priority(), CameraController::PRIORITY_HIGH) << "current from the start";

    Cameras().ActivateDefaultCamera();
    EXPECT_EQ(standard.Priority(), CameraController::PRIORITY_HIGH);

    Engine::Object& target = NewObject("target");
    EXPECT_EQ(&Cameras().ActivateFocusCamera(target.Transform()), &focus);
    EXPECT_EQ(focus.Priority(), CameraController::PRIORITY_HIGH);
    EXPECT_EQ(standard.Priority(), CameraController::PRIORITY_LOW);
    Cameras().ActivateDefaultCamera();
    EXPECT_EQ(standard.Priority(), CameraController::PRIORITY_HIGH);
    EXPECT_EQ(focus.Priority(), CameraController::PRIORITY_LOW);
    // No switch has involved this camera yet, so neither of the two priorities may have been
    // written to it.
    EXPECT_EQ(bitten.Priority(), 1) << "as the scene set it";

    Engine::Object& anchor = NewObject("anchor");
    anchor.Transform().SetPosition({1, 2, 3});
    EXPECT_EQ(&Cameras().ActivateBittenCamera(anchor.Transform(), target.Transform()), &bitten);
    EXPECT_EQ(bitten.Transform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(bitten.Priority(), CameraController::PRIORITY_HIGH);
    EXPECT_EQ(standard.Priority(), CameraController::PRIORITY_LOW);
    EXPECT_EQ(focus.Priority(), CameraController::PRIORITY_LOW);
    // The impulse has no expectation of its own; the three steps just have to run through with the
    // bitten camera current.
    Cameras().ApplyCameraImpulse();
    Step(3);
}

TEST_F(Aquarium, MakesAViewForEachSharkThatHasATemplate) {
    const auto blue = AddRecord(SharkType::BlueShark);
    // This type gets no view, so three records make two views and the saw shark's view moves up to
    // index 1.
    AddRecord(SharkType::Megalodon);
    const auto saw = AddRecord(SharkType::SawShark);
    Service().Initialize(0);

    ASSERT_EQ(Sharks().Sharks().size(), 2u);
    EXPECT_EQ(Sharks().Sharks()[0]->SharkData(), blue);
    EXPECT_EQ(Sharks().Sharks()[1]->SharkData(), saw);
    EXPECT_EQ(UserData::Instance().GetCurrentArea()->Sharks().size(), 3u) << "the record stays";
    EXPECT_NE(dynamic_cast<SharkStateWander*>(Sharks().Sharks()[0]->CurrentState()), nullptr);
}

TEST_F(Aquarium, FindsTheViewOfThatVeryRecord) {
    Service().Initialize(0);
    const auto first = AddRecord(SharkType::BlueShark);
    // The copy has equal fields but its own address. The lookups below can tell the two apart by
    // identity alone, and a temporary copy finds nothing.
    const auto second = std::make_shared<UserSharkData>(*first);
    SharkView* firstView = Sharks().AddShark(first);
    SharkView* secondView = Sharks().AddShark(second);
    ASSERT_NE(firstView, secondView);
    EXPECT_EQ(Sharks().FindShark(*first), firstView);
    EXPECT_EQ(Sharks().FindShark(*second), secondView);
    EXPECT_EQ(Sharks().FindShark(UserSharkData(*first)), nullptr);
}

} // namespace
} // namespace Vantor
