#pragma once

#include "engine/io/json/MapResolver.h"

namespace Vantor::Formatters {

/// For the records of the save and their two lists.
class UserDataJsonResolver final : public Engine::MapResolver<UserDataJsonResolver> {
    friend MapResolver;
    UserDataJsonResolver();
};

} // namespace Vantor::Formatters
