#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/core/items/TypeItem.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

struct ItemInfo;

/// One slot of a wheel.
struct LuckySpinData {
    void Fields(FieldVisitor& field);

    TypeItemIAP typeItem = TypeItemIAP::coin;
    int value = 0;
    /// The dearest item that an item slot offers, or the potion of an experience slot.
    int id = 0;
    float rate = 0;
    /// Cumulative, in percent.
    float ratio = 0;
    /// The reward code's word, or its start.
    std::string key;
    int idBosster = 0;
};

/// The two wheels and what their spins cost.
struct LuckySpinTables {
    static constexpr int maxSlots = 10;
    static constexpr float slotDegrees = 36;

    static LuckySpinTables Load();

    void Fields(FieldVisitor& field);

    std::vector<LuckySpinData> listDatas;
    std::vector<LuckySpinData> listDatasSpecial;
    /// Minutes of cool-down after each free spin of a day; as many free spins as entries.
    std::vector<int> timeLuckyNormal;
    std::vector<int> timeLuckySpecial;
    int costNormal = 2000;
    int stepCostNormal = 1000;
    int costSpecial = 3;
    int stepCostSpecial = 2;
};

namespace Wheel {

/// The first slot whose ratio the roll of 1 to 100 does not pass; above them all, the last.
int Draw(const std::vector<LuckySpinData>& slots, int roll);
/// What a slot pays. An item slot pays the item picked for it, when there is one.
GiftCodeInfor CodeFor(const LuckySpinData& slot, const ItemInfo* item);
/// Of the next paid spin.
int Price(int cost, int step, int paidToday);

}  // namespace Wheel

}  // namespace korvel
