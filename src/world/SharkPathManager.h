#pragma once

#include "data/master/SharkType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Vantor {

class AreaSetting;
class SharkPath;

/// Holds the current area's swimming paths and picks one for each new shark.
class SharkPathManager final : public Engine::Component {
public:
    void Initialize(const AreaSetting& areaSetting);

    /// A random path reserved to the species, or else a random open path that does not refuse it; null when there is
    /// neither. Any number of sharks may share a path.
    SharkPath* FindEmptyPath(SharkType sharkType) const;

private:
    std::vector<Engine::Ref<SharkPath>> _paths;
};

} // namespace Vantor
