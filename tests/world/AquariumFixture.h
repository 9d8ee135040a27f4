#pragma once

#include "data/master/SharkType.h"
#include "support/GameTest.h"
#include "world/AreaSetting.h"
#include "world/FishSchool.h"
#include "world/SharkSizeType.h"

#include <map>
#include <memory>

namespace Engine {
class Camera;
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Vantor {

class CameraController;
class FeedManager;
class GameService;
class SharkManager;
class SharkPathManager;
class SharkView;
class UserSharkData;

/// The fish school of the feed sits here, and keeps its fish within 0.2 m of it.
inline constexpr Engine::Vec3 SCHOOL_PLACE{0, 4, 20};
/// Every test area's one path, around the origin.
inline constexpr Engine::Vec3 SWIM_MIN{-6, 1, -6};
inline constexpr Engine::Vec3 SWIM_MAX{6, 7, 6};
/// The test sharks' body length at scale 1.
inline constexpr float SHARK_LENGTH = 2;

struct TestAreaOptions {
    float waterSurfaceY = 10;
    std::vector<AreaSetting::DecorationType> hidden;
};

/// A Home scene's world without the art: a camera rig, the managers, a plankton cloud and a school, and test templates
/// of boxes and spheres for areas and sharks.
class AquariumTest : public Tests::GameTest {
protected:
    AquariumTest();

    /// "Prefabs/Area/area_" and `suffix`: a ground, a rock, a camera place and one path.
    static void RegisterArea(const std::string& suffix, TestAreaOptions options);
    /// "Prefabs/Shark/shark_" and the species' number: a box body with a mouth and a sensor 1.5 m ahead.
    static void RegisterShark(SharkType type, SharkSizeType size);

    /// A record of the current area.
    std::shared_ptr<UserSharkData> AddRecord(SharkType type, std::int64_t ageSeconds = 0);
    /// A shark of the current area, made and set swimming by the manager.
    SharkView& AddShark(SharkType type, std::int64_t ageSeconds = 0);

    static GameService& Service();
    static FeedManager& Feed();
    static FishSchool& School();
    static SharkManager& Sharks();
    static CameraController& Cameras();
    static Engine::Object& Background(std::string_view name);
};

} // namespace Vantor
