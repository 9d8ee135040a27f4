/*
 * Keeps one list for the whole process, in which a name's position is its layer number. Define
 * replaces the list, and a repeated name resolves to its first position.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine::Layers {
namespace {

std::vector<std::string> layerNames;

} // namespace

void Define(std::initializer_list<std::string_view> names) {
    layerNames.assign(names.begin(), names.end());
}

int NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    return found == layerNames.end() ? -1 : static_cast<int>(found - layerNames.begin());
}

} // namespace Engine::Layers
