#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Vantor {

class SharkView;
class UserSharkData;

/// Turns the player's shark records into shark views. Views are only ever added while the scene lives.
class SharkManager final : public Engine::Component {
public:
    /// In the order they were made.
    const std::vector<Engine::Ref<SharkView>>& Sharks() const { return _sharks; }

    /// A view for each shark of the current area, in the records' order, until the area's room is taken.
    void Initialize();
    /// Makes, places and sets swimming the view of one shark. A species without a row in the shark table, a template
    /// or a path in this area gets no view: null, and the record is left as it is.
    SharkView* AddShark(const std::shared_ptr<UserSharkData>& sharkData);
    /// The view of that very record, not of an equal one; null when it has none.
    SharkView* FindShark(const UserSharkData& sharkData) const;

private:
    std::vector<Engine::Ref<SharkView>> _sharks;
};

} // namespace Vantor
