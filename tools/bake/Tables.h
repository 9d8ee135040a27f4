#pragma once

#include "bake/Source.h"
#include "data/master/AreaMaster.h"
#include "data/master/SharkMaster.h"

/// A row is a line: a label for people, then the row's integers. A row that the game cannot take throws.
namespace Bake {

Vantor::AreaMaster ReadAreas(const Source& source);
Vantor::SharkMaster ReadSharks(const Source& source);

} // namespace Bake
