#pragma once

#include "engine/io/json/MapResolver.h"

namespace Vantor::Serialize {

/// For observable values.
class JsonResolver final : public Engine::MapResolver<JsonResolver> {
public:
    /// Makes every type that the game stores known to `Engine::JsonSerializer`.
    static void InitializeResolverIfNeeded();

private:
    friend MapResolver;
    JsonResolver();

    static inline bool s_initialized = false;
};

} // namespace Vantor::Serialize
