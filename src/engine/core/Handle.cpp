/*
 * Forgets ended activities whenever one is added, so a long-lived group does not keep growing.
 */
#include "engine/core/Handle.h"

#include <utility>

namespace Engine {

void HandleGroup::Add(Handle handle) {
    std::erase_if(_handles, [](const Handle& held) { return !held.IsRunning(); });
    _handles.push_back(std::move(handle));
}

void HandleGroup::StopAll() {
    // The list is emptied first, so a Stop that adds to this group cannot disturb the loop.
    for (Handle& handle : std::exchange(_handles, {}))
        handle.Stop();
}

} // namespace Engine
