/*
 * Spawns the tutorial's sharks from the locator's list of places and checks, after some seconds,
 * that they have kept the species, scale, position and rotation given there. The area has to be
 * set up before the spawn. The records and the views are counted separately, since they do not
 * start out equal.
 */
#include "data/user/UserData.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/tutorial/TutorialUnitLocator.h"
#include "support/ScreenTest.h"
#include "world/AreaSetting.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

class TutorialSharks : public Tests::ScreenTest {};

TEST_F(TutorialSharks, StandStillExactlyWhereTheirMarkersAre) {
    Engine::Object& area =
        Engine::Template::Load(fmt::format("{}tutorial", ResourcePath::AREA_SETTING_ROOT)).Instantiate();
    UserAreaData& records = *UserData::Instance().GetCurrentArea();
    // This empties the records only; a view made earlier stays in the manager, hence the one extra
    // below.
    records.RemoveAllSharks();
    GameService::Instance()->Initialize(&area.Get<AreaSetting>());
    auto& locator =
        Engine::Template::Load(ResourcePath::TUTORIAL_UNIT_LOCATOR).Instantiate().Get<TutorialUnitLocator>();
    locator.SpawnSharks(records);

    ASSERT_EQ(records.Sharks().size(), locator.Locations().size()) << "every place gets its shark";
    // Home had made the view of the player's own shark before.
    const auto& all = GameService::SharkManager().Sharks();
    ASSERT_EQ(all.size(), locator.Locations().size() + 1);
    const std::vector sharks(all.begin() + 1, all.end());
    EXPECT_TRUE(
        std::ranges::any_of(sharks, [](const auto& shark) { return shark->SharkType() == SharkType::Megalodon; }));

    // Gives a shark that swims time to leave its place.
    Run("wait 5");
    for (std::size_t index = 0; index < sharks.size(); ++index) {
        const TutorialUnitLocator::Location& place = locator.Locations()[index];
        const SharkView& shark = *sharks[index];
        SCOPED_TRACE(static_cast<int>(place.sharkType));
        EXPECT_EQ(shark.SharkType(), place.sharkType);
        EXPECT_EQ(shark.Transform().LocalScale(), place.transform.LocalScale());
        EXPECT_LT(glm::distance(shark.Transform().Position(), place.transform.Position()), 1e-3f);
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // allows about half a degree.
        EXPECT_GT(std::abs(glm::dot(shark.Transform().Rotation(), place.transform.Rotation())), 0.99999f);
    }
}

} // namespace
} // namespace Vantor
