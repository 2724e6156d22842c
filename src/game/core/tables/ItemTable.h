#pragma once

#include "game/core/items/DataItem.h"

namespace korvel {

/// Builds the catalogue from a table that gives each set's Normal stats and prices once, and what
/// the better rarities make of them.
DataItem LoadItemTable();

}  // namespace korvel
