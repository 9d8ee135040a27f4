#include "content/areas/TutorialSharks.h"

#include "data/master/MasterData.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/tutorial/TutorialUnitLocator.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Vantor {
namespace {

using namespace Engine;

struct Pose {
    SharkType type;
    /// Metres, in the tank's space: the camera stands at (0, 6, 0) and at first looks along +z, a little upward.
    Vec3 position;
    /// Degrees from +z toward +x of the way the shark faces.
    float heading;
    /// Degrees, nose up.
    float pitch;
};

// The camera's opening sweep turns left, from +z by a third of a turn, then back a little to look along -x, where the
// megalodon hangs in the blue, facing it. The others stand along the way, near ones crossing the view and far ones
// half lost in the water, so that each moment of the sweep has something to look at. Each is as big as a newborn of
// its kind, which the close-up camera is made for.
constexpr Pose POSES[] = {
    {SharkType::BlueShark, {-0.8f, 5, 9}, -95, 3},      {SharkType::HammerHeadShark, {3, 6.5f, 18}, -70, -4},
    {SharkType::TigerShark, {-9, 8.5f, 7.5f}, -140, 2}, {SharkType::WhaleShark, {-26, 13, 8}, -165, 3},
    {SharkType::GreatWhiteShark, {-10, 8, -4}, 70, -3}, {SharkType::BullShark, {-7.5f, 5.5f, -2.2f}, 15, 4},
    {SharkType::Megalodon, {-24, 13, 0.5f}, 92, -4},
};

void BuildTutorialUnitLocator(Object& root) {
    std::vector<TutorialUnitLocator::Location> locations;
    for (const Pose& pose : POSES) {
        Object& marker = root.AddChild(fmt::format("shark {}", static_cast<int>(pose.type)));
        marker.Transform().SetLocalPosition(pose.position);
        marker.Transform().SetLocalRotation(glm::angleAxis(glm::radians(pose.heading), Vec3(0, 1, 0)) *
                                            glm::angleAxis(glm::radians(-pose.pitch), Vec3(1, 0, 0)));
        const auto row = MasterData::SharkMaster().Find(pose.type);
        marker.Transform().SetLocalScale(Vec3(row ? row->CalcScale(0) : 1));
        locations.push_back({pose.type, marker.Transform()});
    }
    root.Add<TutorialUnitLocator>(std::move(locations));
}

} // namespace

std::vector<SharkType> TutorialSpecies() {
    std::vector<SharkType> species;
    for (const Pose& pose : POSES)
        if (std::ranges::find(species, pose.type) == species.end())
            species.push_back(pose.type);
    return species;
}

void RegisterTutorialSharks() {
    Template::Register(ResourcePath::TUTORIAL_UNIT_LOCATOR, BuildTutorialUnitLocator);
}

} // namespace Vantor
