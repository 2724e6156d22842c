#pragma once

#include "game/core/items/DataItemDrop.h"

namespace korvel {

/// Builds a row for every level from a table that gives the odds of item drops once a stage.
DataItemDrop LoadLootTable();

}  // namespace korvel
