#pragma once

#include "data/master/SharkType.h"

#include <array>
#include <string_view>

namespace Engine {
class Object;
}

namespace Vantor {

/// What follows the area template's resource root: the five areas' ids and the tutorial's open water.
inline constexpr std::array<std::string_view, 6> AREA_TEMPLATES = {"0", "1", "2", "3", "4", "tutorial"};

/// Builds the template of that name: the area's scenery, its `AreaSetting` and its swimming paths.
void BuildArea(Engine::Object& root, std::string_view name);

/// Starts making the meshes that take longest in that template's first build, on other threads. Does nothing for a
/// name that is not in `AREA_TEMPLATES`.
void PrepareArea(std::string_view name);

/// Makes the area templates loadable under `ResourcePath::AREA_SETTING_ROOT`.
void RegisterAreas();

/// Adult length of a species in metres, which the swimming paths leave room for under the surface.
float AdultLength(SharkType type);

} // namespace Vantor
