#include "world/SharkManager.h"

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "platform/TimeProvider.h"
#include "world/GameService.h"
#include "world/SharkPathManager.h"
#include "world/SharkView.h"

namespace Vantor {

void SharkManager::Initialize() {
    UserData& data = UserData::Instance();
    // A save can hold more sharks than the tank has room for, from a version that gave it more. Each one shown swims
    // and is drawn, so the tank shows those that fit, and the others wait in the save. An area that the table lacks
    // says nothing of its room.
    const std::shared_ptr<const AreaTable> area = MasterData::AreaMaster().Find(data.CurrentAreaIndex());
    const std::size_t room =
        area ? static_cast<std::size_t>(std::max(area->MaxUnit(), 0)) : std::numeric_limits<std::size_t>::max();
    for (const std::shared_ptr<UserSharkData>& shark : data.GetCurrentArea()->Sharks()) {
        if (_sharks.size() >= room)
            break;
        AddShark(shark);
    }
}

SharkView* SharkManager::AddShark(const std::shared_ptr<UserSharkData>& sharkData) {
    const SharkType type = sharkData->SharkType();
    const auto shark = Engine::Resources::Load<Engine::Template>(
        Engine::Format("{0}{1}", ResourcePath::SHARK_ROOT, static_cast<int>(type)));
    SharkPath* path = GameService::SharkPathManager().FindEmptyPath(type);
    if (!shark || !path || !MasterData::SharkMaster().Find(type))
        return nullptr;

    SharkView& view = shark->Instantiate().Get<SharkView>();
    view.Initialize(sharkData, *path, TimeProvider::UnixTimeNow());
    view.ChangeWanderState();
    _sharks.emplace_back(view);
    return &view;
}

SharkView* SharkManager::FindShark(const UserSharkData& sharkData) const {
    for (const Engine::Ref<SharkView>& view : _sharks)
        if (view && view->SharkData().get() == &sharkData)
            return view.Get();
    return nullptr;
}

} // namespace Vantor
