/*
 * Keeps references to an area's paths and chooses among them in two passes over lazily filtered
 * views: paths reserved to the species first, open ones only when there are none.
 */
#include "world/SharkPathManager.h"

#include "framework/core/LinqUtility.h"
#include "world/AreaSetting.h"
#include "world/SharkPath.h"

#include <algorithm>
#include <ranges>

namespace Vantor {
namespace {

bool Lists(std::span<const SharkType> types, SharkType type) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

void SharkPathManager::Initialize(const AreaSetting& areaSetting) {
    _paths.assign(areaSetting.SharkPaths().begin(), areaSetting.SharkPaths().end());
}

SharkPath* SharkPathManager::FindEmptyPath(SharkType sharkType) const {
    auto live = std::views::filter(_paths, [](const Engine::Ref<SharkPath>& path) { return bool(path); });
    auto reserved = std::views::filter(
        live, [sharkType](const Engine::Ref<SharkPath>& path) { return Lists(path->ExplicitSharkTypes(), sharkType); });
    // A single live reserved path is enough to keep the species off every open one.
    if (!std::ranges::empty(reserved))
        return LinqUtility::RandomOrDefault(reserved).Get();

    auto open = std::views::filter(live, [sharkType](const Engine::Ref<SharkPath>& path) {
        // A path reserved to other species must not count as open, hence the test for an empty
        // list.
        return path->ExplicitSharkTypes().empty() && !Lists(path->DisabledSharkTypes(), sharkType);
    });
    return LinqUtility::RandomOrDefault(open).Get();
}

} // namespace Vantor
