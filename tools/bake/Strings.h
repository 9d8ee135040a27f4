#pragma once

#include "bake/Source.h"
#include "data/master/StringMaster.h"

#include <map>
#include <span>

namespace Bake {

/// A table for each language code. Throws, naming the key, unless every key has a text in every language, all with the
/// same placeholders. assets/tables/README.md describes the source.
std::map<std::string, Vantor::StringMaster> ReadStrings(const Source& source, std::span<const std::string> languages);

} // namespace Bake
