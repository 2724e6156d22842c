/*
 * Builds the item catalogue from a compact table. A piece of equipment is written once, on top of
 * the base values of its set, and `Add` expands it into one variant for each rarity. Potions,
 * boosters and the icons of goods go into lists of their own. Along the way `ItemTableReader`
 * remembers the icons and weapon effects it has met and searches the catalogue for ids, so it can
 * report duplicates at once and gaps in `CheckWhole` at the end.
 */
#include "game/core/tables/ItemTable.h"

#include <fmt/core.h>
#include <cmath>
#include <set>

#include "engine/base/Lists.h"
#include "engine/io/Table.h"

namespace korvel {

namespace {

// A set holds one item of each weapon kind and two other pieces.
constexpr size_t kindsPerSet = weaponKinds.size() + 2;
constexpr size_t potionCount = 3;
constexpr size_t boosterCount = 6;
/// The starter pack grants these.
constexpr std::array promisedIds = {1, 1001, 2001};

/// What a rarity makes of the Normal variant, in percent.
struct RarityScale {
    // 100 keeps the Normal value and 150 adds half of it.
    float stats = 0;
    float coin = 0;
    float gem = 0;
};

// Rounds to a whole number, with halves going away from zero: 45 at 150 percent is 67.5 and
// becomes 68.
float Scaled(float value, float percent) {
    return std::round(value * percent / 100);
}

// Makes one rarity of an item from a copy, so the base row stays as it was for the next rarity.
// Every item arrives with all the base stats of its set, and this keeps those of its kind: damage
// for a weapon, hp for `Skin`, critical values for `Crytal`. The rest become 0. With a `stats` of
// 150, a weapon of base damage 20 gets 30 and no hp.
ItemInfo Variant(ItemInfo item, TypeItemDetail rarity, const RarityScale& scale) {
    const bool isWeapon = IsWeapon(item.typeItem);
    const bool isAmulet = item.typeItem == TypeItem::Crytal;
    item.typeItemDetail = rarity;
    item.coin = static_cast<int>(Scaled(static_cast<float>(item.coin), scale.coin));
    item.gem = static_cast<int>(Scaled(static_cast<float>(item.gem), scale.gem));
    item.minDamage = isWeapon ? Scaled(item.minDamage, scale.stats) : 0;
    item.minHp = item.typeItem == TypeItem::Skin ? Scaled(item.minHp, scale.stats) : 0;
    item.minCritHit = isAmulet ? Scaled(item.minCritHit, scale.stats) : 0;
    item.minCritRate = isAmulet ? Scaled(item.minCritRate, scale.stats) : 0;
    // Only weapons keep the skin of their set.
    if (!isWeapon) item.skin = SkinPlayer::skin1;
    // A weapon's effect has to be given in the table, yet only its Legendary variant carries it.
    if (rarity != TypeItemDetail::Legendary) item.idEffect = 0;
    return item;
}

class ItemTableReader {
public:
    explicit ItemTableReader(FieldVisitor& field) : field(field) {}

    // The scales come first because `Add` multiplies by them, and `CheckWhole` comes last because
    // it looks for gaps in the full catalogue.
    DataItem Read() {
        ReadRows(field, "rarities", scales.size(), [this](size_t i) { ReadScale(scales[i]); });
        ReadRows(field, "sets", itemSetNames.size(), [this](size_t i) { ReadSet(i); });
        ReadRows(field, "potions", potionCount, [this](size_t i) { ReadPotion(i); });
        ReadRows(field, "boosters", boosterCount, [this](size_t i) { ReadBooster(i); });
        ReadRows(field, "icons", std::nullopt, [this](size_t) { ReadGoodsIcon(); });
        CheckWhole();
        return std::move(catalogue);
    }

private:
    void ReadScale(RarityScale& scale) {
        ReadPositive(field, "stats", scale.stats);
        ReadPositive(field, "coin", scale.coin);
        ReadPositive(field, "gem", scale.gem);
    }

    void ReadSet(size_t set) {
        int map = 0;
        ItemInfo shared;
        // Sets count from 0 here and their skins from 1, so the first set gets the skin of value
        // 1.
        shared.skin = static_cast<SkinPlayer>(set + 1);
        field("map", map);
        ReadPositive(field, "coin", shared.coin);
        ReadPositive(field, "gem", shared.gem);
        ReadPositive(field, "minDamage", shared.minDamage);
        ReadPositive(field, "minHp", shared.minHp);
        ReadPositive(field, "minCritHit", shared.minCritHit);
        ReadPositive(field, "minCritRate", shared.minCritRate);

        std::set<TypeItem> kinds;
        ReadRows(field, "items", kindsPerSet, [&](size_t) {
            const ItemInfo item = ReadItem(shared);
            // `insert` reports false for a kind already met in this set. As the number of rows is
            // fixed, a repeated kind would also leave another one out.
            const bool isNewKind = kinds.insert(item.typeItem).second;
            Require(field, "typeItem", isNewKind && item.typeItem != TypeItem::Potion,
                    "a set has each kind of equipment once");
            Add(item, itemSetNames[set], map);
        });
    }

    // Takes the shared values as a copy, so that the id, name and effect of one item do not carry
    // over to the next.
    ItemInfo ReadItem(ItemInfo item) {
        ReadPositive(field, "id", item.id);
        // The item joins the catalogue later, in `Add`, so this can only find earlier ones.
        Require(field, "id", !HasItem(item.id), "another item has this id");
        field("typeItem", item.typeItem);
        field("nameShot", item.nameShot);
        ReadLook(item.nameItem, item.icon);
        if (IsWeapon(item.typeItem)) {
            field("idEffect", item.idEffect);
            Require(field, "idEffect", item.idEffect >= 1 && item.idEffect <= weaponEffectCount,
                    "a weapon needs an effect from 1 to 5");
            effects.insert(item.idEffect);
        }
        return item;
    }

    // Puts the set's name before the item's and stores the entry with its variants. The full name
    // may not contain the name of another set, because loot goes by that name. If two sets were
    // called Iron and Gold, a "Gold Ring" in the Iron set would become "Iron Gold Ring" and fail.
    void Add(const ItemInfo& item, std::string_view setName, int map) {
        DataItemInfo entry{
            item.id, item.typeItem, fmt::format("{} {}", setName, item.nameItem), {}, map};
        for (const std::string_view other : itemSetNames) {
            if (other == setName || entry.mName.find(other) == std::string::npos) continue;
            Require(field, "nameItem", false,
                    fmt::format("loot would take this for an item of the set \"{}\"", other));
        }
        for (const TypeItemDetail rarity : rarities) {
            // Variants are stored in the order of `rarities`, each with the scale that
            // `RarityIndex` picks for it.
            entry.list.push_back(Variant(item, rarity, scales[RarityIndex(rarity)]));
        }
        catalogue.list.push_back(std::move(entry));
    }

    void ReadPotion(size_t index) {
        ItemInfo& potion = catalogue.listExps.emplace_back();
        potion.typeItem = TypeItem::Potion;
        // Potion ids run from 1 to 3, while booster ids start at 0 and equal the row's index.
        ReadRowId(potion.id, index + 1);
        ReadLook(potion.nameItem, potion.icon);
        ReadPositive(field, "exp", potion.exp);
        field("coin", potion.coin);
    }

    void ReadBooster(size_t index) {
        DataSkillInfo& booster = catalogue.listSkillItem.emplace_back();
        ReadRowId(booster.id, index);
        ReadLook(booster.nameItem, booster.icon);
        field("des", booster.des, Names::Term);
        ReadPositive(field, "coin", booster.coin);
    }

    void ReadGoodsIcon() {
        IconItem& row = catalogue.listIcon.emplace_back();
        field("type", row.type);
        field("icon", row.icon);
    }

    void ReadRowId(int& id, size_t expected) {
        field("id", id);
        // `std::cmp_equal` compares by value across signed and unsigned types, so a negative id
        // cannot pass for a large one.
        Require(field, "id", std::cmp_equal(id, expected), fmt::format("must be {}", expected));
    }

    void ReadLook(std::string& name, Picture& icon) {
        field("nameItem", name, Names::Term);
        Require(field, "nameItem", !name.empty(), "needs a name");
        field("icon", icon);
        // An item without a picture fails before its name is put in the set. Equipment, potions
        // and boosters share this set, so an icon may not appear twice even across those lists.
        Require(field, "icon", icon && icons.insert(icon.Name()).second,
                "needs an icon of its own");
    }

    void CheckWhole() {
        for (const int id : promisedIds) {
            Require(field, "sets", HasItem(id), fmt::format("no item has the id {}", id));
        }
        // `effects` holds each value once, and `ReadItem` wants values from 1 to 5, so five of
        // them mean that every effect has a weapon.
        Require(field, "sets", effects.size() >= weaponEffectCount,
                "each of the five effects needs a weapon");
        // Goes through the enum and not through the rows, so a kind of goods that has no row is
        // noticed.
        for (const EnumNames::Entry& goods : NamesOf(TypeItemIAP{}).Entries()) {
            const Picture icon = catalogue.FindIconItem(static_cast<TypeItemIAP>(goods.value));
            Require(field, "icons", bool(icon), fmt::format("\"{}\" has no icon", goods.name));
        }
    }

    // Looks at equipment only, so a potion and a weapon may both have the id 1.
    bool HasItem(int id) const { return FindBy(catalogue.list, &DataItemInfo::id, id) != nullptr; }

    FieldVisitor& field;
    DataItem catalogue;
    std::array<RarityScale, rarities.size()> scales;
    std::set<std::string> icons;
    std::set<int> effects;
};

}  // namespace

DataItem LoadItemTable() {
    DataItem catalogue;
    ReadTable("core/tables/items",
              [&](FieldVisitor& field) { catalogue = ItemTableReader(field).Read(); });
    return catalogue;
}

}  // namespace korvel
