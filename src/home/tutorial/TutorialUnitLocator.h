#pragma once

#include "data/master/SharkType.h"
#include "engine/core/Component.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Vantor {

class UserAreaData;

/// The places of the sharks that the first look at the sea shows: each stands still where its marker is.
class TutorialUnitLocator final : public Engine::Component {
public:
    struct Location {
        SharkType sharkType;
        /// The marker, whose world position, rotation and local scale the shark takes.
        Engine::Transform& transform;
    };

    explicit TutorialUnitLocator(std::vector<Location> locations) : _locations(std::move(locations)) {}

    const std::vector<Location>& Locations() const { return _locations; }

    /// Adds a shark of each place to `area`, in memory only, and holds its view at the place, idle. Each species
    /// must have a row in the shark table.
    void SpawnSharks(UserAreaData& area);

private:
    std::vector<Location> _locations;
};

} // namespace Vantor
