#pragma once

#include <initializer_list>
#include <string_view>

/// The names of the up to 32 physics layers.
namespace Engine::Layers {

/// Numbers the layers from 0 in the order given.
void Define(std::initializer_list<std::string_view> names);

/// -1 when no layer has that name.
int NameToLayer(std::string_view name);

} // namespace Engine::Layers
