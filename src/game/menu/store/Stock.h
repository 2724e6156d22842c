#pragma once

#include "engine/render/Picture.h"
#include "game/core/items/TypeItem.h"

/// Adds to what the player owns besides currencies.
namespace korvel::Stock {

/// Puts pieces of level 1 into the bag and tells the achievements. Gives the item's icon, which is
/// empty if the catalogue has no such item.
Picture AddItem(int id, TypeItemDetail typeItemDetail, int count, int star);
/// Experience potions.
void SaveExp(int id, int count);
/// A negative count uses boosters up, down to none.
void SaveBosster(int id, int count);
int CountBosster(int id);

}  // namespace korvel::Stock
