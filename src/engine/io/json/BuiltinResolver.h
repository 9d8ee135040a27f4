#pragma once

#include "engine/io/json/MapResolver.h"

namespace Engine {

/// For bool, 32-bit and 64-bit integers, float, double and `std::string`.
class BuiltinResolver final : public MapResolver<BuiltinResolver> {
    friend MapResolver;
    BuiltinResolver();
};

} // namespace Engine
