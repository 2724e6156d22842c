/*
 * Adds up what a hero's equipment gives and joins it with the hero's own figures for a level.
 * SumEquipment resolves each slot twice, first to the owned item in the bag and then to its
 * catalogue entry, and collects stats, forge perks and the weapon. Its stats are then meant for
 * TotalStats, which does the clamping.
 */
#include "game/battle/hero/HeroStats.h"

#include "game/battle/hub/StatCurves.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"

namespace korvel {

namespace {

void AddStats(HeroStats& sum, const DataItemInfo2& owned, const ItemInfo& item,
              const ForgeBonus& forge, const DataControl& data) {
    const TypeItem kind = owned.typeItem;
    const int row = UpgradeRow(owned.level);
    sum.attack += static_cast<float>(data.GetDamageUpgrade(kind, item, row, forge.damage));
    sum.hp += static_cast<float>(data.GetHpUpgrade(kind, item, row, forge.hp));
    sum.critHit += static_cast<float>(data.GetHitUpgrade(kind, item, row, forge.hit));
    sum.critRate += static_cast<float>(data.GetRateUpgrade(kind, item, row, forge.rate));
}

/// These do not add up: the last item that has a table for one decides it.
void TakeForgePerks(HeroPerks& perks, const EpWeaponData& row, const ForgeBonus& forge) {
    // An empty table means that this item has no say, so the value from an earlier slot must
    // survive.
    if (!row.forgeCooldown.empty()) perks.coolDownForge = forge.cooldown;
    if (!row.forgeAddExp.empty()) perks.expForge = forge.addExp;
    if (!row.forgeDecreaseDmg.empty()) perks.decreaseDmg = forge.decreaseDmg;
}

WeaponEffect EffectOf(const ItemInfo& item) {
    const bool hasOne = IsWeapon(item.typeItem) && item.typeItemDetail == TypeItemDetail::Legendary;
    // The number in the catalogue is cast unchecked, so idEffect has to follow the order of
    // WeaponEffect.
    return hasOne ? static_cast<WeaponEffect>(item.idEffect) : WeaponEffect::none;
}

float AsPercent(float value) {
    return std::clamp(value, 0.0f, 100.0f);
}

}  // namespace

Equipment SumEquipment(const HeroInfo2& record, const DataItem2& bag, const DataControl& data) {
    Equipment equipment;
    for (const SlotItem& slot : record.slotItems) {
        // A slot that is not set may still carry an old id, so the id is looked up only when isSet
        // holds.
        const DataItemInfo2* owned = slot.isSet ? bag.FindItem(slot.id) : nullptr;
        if (!owned) continue;
        const ItemInfo* item =
            data.dataItem.FindItem(owned->id2, owned->typeItem, owned->typeItemDetail);
        if (!item) continue;

        const EpWeaponData& row = data.epItemData.RowOf(owned->id2, owned->typeItemDetail);
        const ForgeBonus forge = row.BonusAt(owned->star);
        AddStats(equipment.stats, *owned, *item, forge, data);
        TakeForgePerks(equipment.perks, row, forge);
        // The first slot is the weapon's. Comparing addresses tests the position, so another slot
        // with equal contents does not match.
        if (&slot == &record.slotItems.front()) {
            equipment.weapon = item;
            equipment.perks.usingEffect = EffectOf(*item);
        }
    }
    return equipment;
}

void DropMissingItems(HeroInfo2& record, const DataItem2& bag) {
    for (SlotItem& slot : record.slotItems) {
        // Only the flag is cleared and the id stays behind, so readers must go by isSet.
        if (!bag.FindItem(slot.id)) slot.isSet = false;
    }
}

HeroStats TotalStats(const HeroInfo& hero, int level, const HeroStats& equipment) {
    using namespace StatCurves;
    return {
        .attack = equipment.attack + GetDamage(level, hero.attackStart),
        .hp = equipment.hp + GetHp(level, hero.hpStart),
        .critHit = AsPercent(equipment.critHit + GetCritHit(level, hero.critHitStart)),
        .critRate = AsPercent(equipment.critRate + GetCritRate(level, hero.critRateStart)),
    };
}

// Counts down from the last skill and stops at the first one unlocked, which expects levelUnlock
// to rise along the list. With unlock levels 0, 0, 5 and 10, level 7 gives 3. The first two always
// count, and a shorter list gives its own size.
int CountUnlockedSkills(std::span<const Skill> skills, int level) {
    constexpr size_t alwaysUnlocked = 2;
    size_t count = skills.size();
    while (count > alwaysUnlocked && level < skills[count - 1].levelUnlock) --count;
    return static_cast<int>(count);
}

}  // namespace korvel
