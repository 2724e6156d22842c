/*
 * Keeps the player's bag: loads and saves it, filters it by kind, and adds equipment and potions.
 * Equipment takes one entry per copy, while potions of one catalogue id share a stack. Changes
 * stay in memory until `Save` is called.
 */
#include "game/core/items/DataItem2.h"

#include "engine/base/Lists.h"
#include "game/core/Config.h"
#include "game/core/saves/SaveFiles.h"

namespace korvel {

namespace {

template <class Test>
DataItem2::Entries OfKind(const DataItem2::Entries& entries, Test isWanted) {
    DataItem2::Entries found;
    for (const DataItemInfo2& entry : entries) {
        if (isWanted(entry.typeItem)) found.push_back(entry);
    }
    return found;
}

auto Is(TypeItem wanted) {
    return [wanted](TypeItem kind) { return kind == wanted; };
}

}  // namespace

// These names label the values in the saved bag, so renaming one would part it from existing
// saves.
void DataItemInfo2::Fields(FieldVisitor& field) {
    field("id", id);
    field("id2", id2);
    field("typeItem", typeItem);
    field("typeItemDetail", typeItemDetail);
    field("level", level);
    field("star", star);
    field("countEXP", countEXP);
}

DataItem2 DataItem2::Load() {
    return MyUtils::LoadGameData<DataItem2>(Config::DATA_ITEM);
}

bool DataItem2::Save() const {
    return MyUtils::SaveData(Config::DATA_ITEM, *this);
}

// Looks for the entry's own `id`, not the catalogue's `id2`. The pointer may dangle after `Add` or
// `AddExp`, since growing `listData` can move the entries.
DataItemInfo2* DataItem2::FindItem(int id) {
    return FindBy(listData, &DataItemInfo2::id, id);
}

const DataItemInfo2* DataItem2::FindItem(int id) const {
    return FindBy(listData, &DataItemInfo2::id, id);
}

DataItem2::Entries DataItem2::FindItemByTab(int tab) const {
    switch (tab) {
        case 0: return FindWeapon();
        case 1: return FindArmor();
        case 2: return FindAmulet();
        default: return FindExp();
    }
}

DataItem2::Entries DataItem2::FindWeapon() const {
    return OfKind(listData, IsWeapon);
}

DataItem2::Entries DataItem2::FindArmor() const {
    return OfKind(listData, Is(TypeItem::Skin));
}

DataItem2::Entries DataItem2::FindAmulet() const {
    return OfKind(listData, Is(TypeItem::Crytal));
}

DataItem2::Entries DataItem2::FindExp() const {
    return OfKind(listData, Is(TypeItem::Potion));
}

int DataItem2::CountArmor() const {
    return static_cast<int>(FindArmor().size());
}

int DataItem2::CountNec() const {
    return static_cast<int>(FindAmulet().size());
}

// Taken by subtraction: 10 entries with 3 armour and 2 amulets give 5, whereas `FindWeapon` would
// leave out any potion stacks among those 5.
int DataItem2::CountWeapon() const {
    return static_cast<int>(listData.size()) - CountArmor() - CountNec();
}

int DataItem2::GetNextId() const {
    // `max` must not be given an empty range.
    if (listData.empty()) return 1;
    return std::ranges::max(listData, {}, &DataItemInfo2::id).id + 1;
}

void DataItem2::Add(int id2, TypeItem typeItem, TypeItemDetail typeItemDetail, int level, int star,
                    int count) {
    // Found once, since a reward may bring a great many copies.
    const int first = GetNextId();
    // If the largest id is 5, three copies get 6, 7 and 8. A count of 0 or less adds nothing.
    for (int copy = 0; copy < count; ++copy)
        listData.push_back({first + copy, id2, typeItem, typeItemDetail, level, star});
}

void DataItem2::AddExp(int id2, int countExp) {
    DataItemInfo2* stack = FindIf(listData, [&](const DataItemInfo2& entry) {
        // The kind is compared too, because equipment may carry the same catalogue id as a potion.
        return entry.typeItem == TypeItem::Potion && entry.id2 == id2;
    });
    if (stack) {
        stack->countEXP += countExp;
    } else {
        listData.push_back(
            {.id = GetNextId(), .id2 = id2, .typeItem = TypeItem::Potion, .countEXP = countExp});
    }
}

}  // namespace korvel
