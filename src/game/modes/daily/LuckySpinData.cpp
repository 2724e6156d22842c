/*
 * Turns the wheel tables into a draw, a reward code and a price. Load reads both wheels and the
 * Fields methods check them, so that Draw can map a roll to a slot index and CodeFor can turn that
 * slot into a code. The functions in Wheel keep no state: the roll, the picked item and the day's
 * paid spins all come from the caller.
 */
#include "game/modes/daily/LuckySpinData.h"

#include <algorithm>

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Table.h"
#include "game/core/items/ItemInfo.h"

namespace korvel {
namespace {

const ContentRule wheelsRead([] { LuckySpinTables::Load(); });

char RarityLetter(TypeItemDetail rarity) {
    switch (rarity) {
        case TypeItemDetail::Legendary: return 'l';
        case TypeItemDetail::Rare: return 'r';
        default: return 'n';
    }
}

}  // namespace

void LuckySpinData::Fields(FieldVisitor& field) {
    field("typeItem", typeItem);
    field("value", value);
    field("id", id);
    field("rate", rate);
    field("ratio", ratio);
    field("key", key);
    field("idBosster", idBosster);
    // The checks follow the field calls so that they test the values just read.
    Require(field, "typeItem", typeItem != TypeItemIAP::removeAds, "is not a reward code");
    Require(field, "value", typeItem == TypeItemIAP::item ? value == 1 : value > 0,
            "an item is won one at a time, anything else needs an amount");
}

LuckySpinTables LuckySpinTables::Load() {
    return LoadTable<LuckySpinTables>("modes/daily/lucky-spin");
}

void LuckySpinTables::Fields(FieldVisitor& field) {
    field("listDatas", listDatas);
    field("listDatasSpecial", listDatasSpecial);
    field("timeLuckyNormal", timeLuckyNormal);
    field("timeLuckySpecial", timeLuckySpecial);
    field("costNormal", costNormal);
    field("stepCostNormal", stepCostNormal);
    field("costSpecial", costSpecial);
    field("stepCostSpecial", stepCostSpecial);
    // Draw takes the first slot that fits, so a ratio lower than the one before it would make its
    // slot unreachable.
    const bool rising = std::ranges::is_sorted(listDatas, {}, &LuckySpinData::ratio);
    Require(field, "listDatas",
            !listDatas.empty() && std::ssize(listDatas) <= maxSlots && rising &&
                listDatas.back().ratio >= 100,
            "needs up to ten slots whose ratios rise to 100");
    RequireLength(field, "listDatasSpecial", listDatasSpecial.size(), listDatas.size());
}

namespace Wheel {

// With ratios 40, 70 and 100, a roll of 40 gives slot 0 and 41 gives slot 1. An empty list would
// give -1.
int Draw(const std::vector<LuckySpinData>& slots, int roll) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (static_cast<float>(roll) <= slots[i].ratio) return i;
    }
    return static_cast<int>(slots.size()) - 1;
}

// The key is extended by what the slot pays: key "k" with a Rare item of id 7 gives "kr7". Without
// an item the bare key stays.
GiftCodeInfor CodeFor(const LuckySpinData& slot, const ItemInfo* item) {
    std::string type = slot.key;
    switch (slot.typeItem) {
        case TypeItemIAP::item:
            if (item) type += RarityLetter(item->typeItemDetail) + std::to_string(item->id);
            break;
        case TypeItemIAP::bosster: type += std::to_string(slot.idBosster); break;
        case TypeItemIAP::exp: type += std::to_string(slot.id); break;
        default: break;
    }
    return {.Values = {{type, std::to_string(slot.value)}}};
}

// With cost 2000 and step 1000, the first paid spin costs 2000 and the third 4000.
int Price(int cost, int step, int paidToday) {
    return cost + step * paidToday;
}

}  // namespace Wheel

}  // namespace korvel
