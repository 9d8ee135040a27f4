/*
 * Fills an area with sharks at fixed places: each location gives a record in the area, then a view
 * that is scaled, placed and put into the tutorial state.
 */
#include "home/tutorial/TutorialUnitLocator.h"

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/core/Transform.h"
#include "framework/core/Providers.h"
#include "platform/TimeProvider.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkState.h"
#include "world/SharkView.h"

#include <stdexcept>

namespace Vantor {

void TutorialUnitLocator::SpawnSharks(UserAreaData& area) {
    // Read once, so all the sharks are added with the same time.
    const UnixTime now = TimeProvider::UnixTimeNow();
    for (const Location& location : _locations) {
        const auto master = MasterData::SharkMaster().Find(location.sharkType);
        // The check comes inside the loop, so sharks of earlier locations are already in the area
        // when this throws.
        if (!master)
            throw std::invalid_argument("A tutorial shark's species has no row in the shark table");
        const auto record = area.AddShark(*master, now, TextProvider::Find(master->SharkTypeNameKey()));
        SharkView* view = GameService::SharkManager().AddShark(record);
        // Without a view there is nothing to place, but the record stays in the area.
        if (!view)
            continue;
        view->Transform().SetLocalScale(location.transform.LocalScale());
        view->SetPositionAndRotation(location.transform.Position(), location.transform.Rotation());
        view->ChangeState(std::make_shared<SharkStateTutorial>(*view));
    }
}

} // namespace Vantor
