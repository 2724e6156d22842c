/*
 * Changes the player's saved items, experience and boosters. Bag changes load `DataItem2`, alter
 * it and save it within the same call, so no copy lives on between calls. Booster counts bypass
 * the bag and sit in `Prefs`, under a key for each id.
 */
#include "game/menu/store/Stock.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/Prefs.h"
#include "game/battle/hero/Boosters.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/services/EventDispatcher.h"

namespace korvel::Stock {

Picture AddItem(int id, TypeItemDetail typeItemDetail, int count, int star) {
    const ItemInfo* item = DataControl::Ins->dataItem.FindItem(id, typeItemDetail);
    if (!item) {
        Log::Warning("Dont find item");
        return {};
    }
    // Posted once a call whatever the count, and before the bag is saved.
    if (typeItemDetail == TypeItemDetail::Legendary)
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::grandMaster1);
    if (typeItemDetail == TypeItemDetail::Rare)
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::collector1);

    DataItem2 bag = DataItem2::Load();
    bag.Add(item->id, item->typeItem, item->typeItemDetail, 1, star, count);
    bag.Save();
    return item->icon;
}

void SaveExp(int id, int count) {
    DataItem2 bag = DataItem2::Load();
    bag.AddExp(id, count);
    bag.Save();
}

void SaveBosster(int id, int count) {
    // With 2 left, a count of -5 gives max(0, -3) and stores 0.
    Prefs::SetInt(Boosters::CountKey(id), std::max(0, CountBosster(id) + count));
}

int CountBosster(int id) {
    return Prefs::GetInt(Boosters::CountKey(id));
}

}  // namespace korvel::Stock
