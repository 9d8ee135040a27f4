#pragma once

#include "engine/io/json/MapResolver.h"

namespace Vantor::Formatters {

/// For the tables, their rows and their dictionaries.
class MasterDataJsonResolver final : public Engine::MapResolver<MasterDataJsonResolver> {
    friend MapResolver;
    MasterDataJsonResolver();
};

} // namespace Vantor::Formatters
