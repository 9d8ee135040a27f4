#include "content/areas/TutorialSharks.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/tutorial/TutorialUnitLocator.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace Vantor {
namespace {

using namespace Engine;

struct Pose {
    SharkType type;
    /// Metres, in the tank's space: the camera stands at (0, 6, 0) and at first looks along +z.
    Vec3 position;
    /// Degrees from +z toward +x of the way the shark faces.
    float heading;
    /// Degrees, nose up.
    float pitch;
    /// 1 is a grown shark.
    float scale;
};

// The camera's opening sweep turns left, from +z by a third of a turn, then back a little to look along -x, where the
// megalodon hangs in the blue, facing it. The others stand along the way, near ones crossing the view and far ones
// half lost in the water, so that each moment of the sweep has something to look at.
constexpr Pose POSES[] = {
    {SharkType::BlueShark, {-3.5f, 5.2f, 10}, -100, -4, 0.8f},
    {SharkType::HammerHeadShark, {-11, 7.5f, 12}, 150, 5, 0.9f},
    {SharkType::TigerShark, {-16, 3.5f, 6.5f}, -150, -3, 1},
    {SharkType::WhaleShark, {-30, 12, 16}, 200, 2, 0.9f},
    {SharkType::GreatWhiteShark, {-13, 5, -10}, 40, 3, 1},
    {SharkType::BullShark, {-8, 3.5f, -12}, 95, -6, 0.9f},
    {SharkType::Megalodon, {-36, 6, -1}, 95, 4, 1},
};

void BuildTutorialUnitLocator(Object& root) {
    std::vector<TutorialUnitLocator::Location> locations;
    for (const Pose& pose : POSES) {
        Object& marker = root.AddChild(fmt::format("shark {}", static_cast<int>(pose.type)));
        marker.Transform().SetLocalPosition(pose.position);
        marker.Transform().SetLocalRotation(glm::angleAxis(glm::radians(pose.heading), Vec3(0, 1, 0)) *
                                            glm::angleAxis(glm::radians(-pose.pitch), Vec3(1, 0, 0)));
        marker.Transform().SetLocalScale(Vec3(pose.scale));
        locations.push_back({pose.type, marker.Transform()});
    }
    root.Add<TutorialUnitLocator>(std::move(locations));
}

} // namespace

void RegisterTutorialSharks() {
    Template::Register(ResourcePath::TUTORIAL_UNIT_LOCATOR, BuildTutorialUnitLocator);
}

} // namespace Vantor
