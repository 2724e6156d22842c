/*
 * Keeps the game's tables and answers questions from them about item stats, selling prices,
 * experience, skins and heroes. `OnCreate` loads most tables once, while those for pets and loot
 * are loaded when first asked for. The stat getters share one path: the forge's bonus and the
 * ratio for the item's level are applied to the item's base value. Purchases and tournament
 * records go to the preferences, and coins, gems and stones to `DataCoin`.
 */
#include "game/core/DataControl.h"

#include "engine/base/Lists.h"
#include "engine/io/Prefs.h"
#include "engine/render/ScreenSaver.h"
#include "game/core/Config.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/services/LongLived.h"
#include "game/core/tables/HeroTables.h"
#include "game/core/tables/ItemTable.h"
#include "game/core/tables/LootTable.h"
#include "game/core/tables/SmithyTables.h"

namespace korvel {

namespace {

constexpr int64_t unknownItemSellPrice = 10;

// An equal or lower value leaves the record untouched, so callers can report every result.
void RaiseRecord(const char* key, int value) {
    if (value > Prefs::GetInt(key)) Prefs::SetInt(key, value);
}

int Forged(float base, int percent) {
    // The fraction is dropped from the base first and from the bonus afterwards: 15.9 at 10
    // percent gives 15 + 1 = 16.
    const int whole = static_cast<int>(base);
    return whole + whole * percent / 100;
}

int Upgraded(int stat, const std::vector<int>& ratios, int level) {
    // The product is taken in 64 bits, as a high stat times its ratio could overflow an int. A
    // stat of 200 with a ratio of 35 gains 70 and becomes 270.
    const int64_t gain = static_cast<int64_t>(stat) * AtClamped(ratios, level);
    return static_cast<int>(static_cast<float>(stat) + static_cast<float>(gain) / 100.0f);
}

float SellFactor(TypeItemDetail rarity) {
    switch (rarity) {
        case TypeItemDetail::Normal: return 1;
        case TypeItemDetail::Rare: return 1.2f;
        case TypeItemDetail::Legendary: return 1.5f;
        // Any other rarity sells for nothing.
        default: return 0;
    }
}

}  // namespace

REGISTER_COMPONENT(DataControl);

void DataControl::OnCreate() {
    KeepScreenAwake();
    // An instance that does not become the long-lived one leaves before it loads any table.
    if (!BecomeLongLived(Ins, *this)) return;
    dataItem = LoadItemTable();
    dataItemUpgrade = LoadUpgradeTable();
    // The forge table is built from the items, so they must be loaded before it.
    epItemData = LoadForgeTable(dataItem);
    HeroTable heroes = LoadHeroTable();
    listNextExp = std::move(heroes.listNextExp);
    dataHero = std::move(heroes.dataHero);
    listSkin = std::move(heroes.listSkin);
}

DataPet& DataControl::GetDataPet() {
    // Loaded on the first request and kept, so later calls return the same object.
    if (!dataPetTemp) dataPetTemp = LoadPetTable();
    return *dataPetTemp;
}

DataItemDrop& DataControl::GetDataItemDrop() {
    if (!dataItemDropteamp) dataItemDropteamp = LoadLootTable();
    return *dataItemDropteamp;
}

float DataControl::GetNextExp(int level) const {
    return AtClamped(listNextExp, level);
}

void DataControl::UpdateDataExp() {
    constexpr size_t firstCarriedLevel = 39;
    // Continues the growth of the two levels before: after 100 and 110 comes 110 * 1.1 = 121. The
    // order must rise, because each step reads what the previous one wrote. The last entry stays
    // as loaded.
    for (size_t i = firstCarriedLevel; i + 1 < listNextExp.size(); ++i) {
        listNextExp[i] = listNextExp[i - 1] * (listNextExp[i - 1] / listNextExp[i - 2]);
    }
}

std::string DataControl::FindSkin(HeroType heroType, int indexSkin) const {
    const SkinHeroInfo* skins = FindBy(listSkin, &SkinHeroInfo::heroType, heroType);
    // A hero without an entry gets an empty name.
    return skins ? AtClamped(skins->skin, indexSkin) : "";
}

void DataControl::SetDoubleCoin() {
    Prefs::SetInt(Config::BUY_DOUBLE_COIN, 1);
}

void DataControl::SetDoubleExp() {
    Prefs::SetInt(Config::BUY_DOUBLE_EXP, 1);
}

bool DataControl::GetDoubleCoin() const {
    return Prefs::GetInt(Config::BUY_DOUBLE_COIN) == 1;
}

bool DataControl::GetDoubleExp() const {
    return Prefs::GetInt(Config::BUY_DOUBLE_EXP) == 1;
}

int DataControl::HighScoreTournament() {
    // The first reading stores the ordinary high score as the tournament's, which is why this
    // getter is not const.
    if (!Prefs::Has(Config::HIGH_SCORE_TOURNAMNET)) {
        Prefs::SetInt(Config::HIGH_SCORE_TOURNAMNET, Prefs::GetInt(Config::DATA_HIGH_SCORE));
    }
    return Prefs::GetInt(Config::HIGH_SCORE_TOURNAMNET);
}

void DataControl::SetHighScoreTournament(int score) {
    RaiseRecord(Config::HIGH_SCORE_TOURNAMNET, score);
}

int DataControl::BestWaveTournament() {
    return Prefs::GetInt(Config::HightWave);
}

void DataControl::SetBestWaveTournament(int wave) {
    RaiseRecord(Config::HightWave, wave);
}

void DataControl::ResetPref() {
    // Only the score is cleared; the best wave stays.
    Prefs::Delete(Config::HIGH_SCORE_TOURNAMNET);
}

int DataControl::GetDamageUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level,
                                  int forge) const {
    // Skins and crystals add no damage: a skin gives health, and a crystal the crit values.
    if (typeItem == TypeItem::Skin || typeItem == TypeItem::Crytal) return 0;
    const ItemUpgrade& table = dataItemUpgrade.TableOf(typeItem, itemInfo.typeItemDetail);
    return Upgraded(Forged(itemInfo.minDamage, forge), table.ratioDamage, level);
}

int DataControl::GetHpUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level,
                              int forge) const {
    if (typeItem != TypeItem::Skin) return 0;
    const ItemUpgrade& table = dataItemUpgrade.TableOf(typeItem, itemInfo.typeItemDetail);
    return Upgraded(Forged(itemInfo.minHp, forge), table.ratiohp, level);
}

int DataControl::GetHitUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level,
                               int forge) const {
    // Here the forge is a flat amount rather than a percentage, and other kinds of item return it
    // alone. A crystal with a base of 20, a ratio of 50 and a forge of 5 gives 5 + 30 = 35.
    if (typeItem != TypeItem::Crytal) return forge;
    const ItemUpgrade& table = dataItemUpgrade.TableOf(typeItem, itemInfo.typeItemDetail);
    return forge + Upgraded(static_cast<int>(itemInfo.minCritHit), table.ratioHit, level);
}

int DataControl::GetRateUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level,
                                int forge) const {
    // Follows the same rule as the crit hit, with the forge as a flat amount.
    if (typeItem != TypeItem::Crytal) return forge;
    const ItemUpgrade& table = dataItemUpgrade.TableOf(typeItem, itemInfo.typeItemDetail);
    return forge + Upgraded(static_cast<int>(itemInfo.minCritRate), table.ratioRate, level);
}

int64_t DataControl::GetSellItem(int id, TypeItem typeItem, TypeItemDetail typeItemDetail,
                                 int level) const {
    if (typeItem == TypeItem::Potion) {
        // A potion sells at its full price whatever its level, and an unknown one for 0. Other
        // unknown items bring a small fixed price.
        const ItemInfo* potion = dataItem.FindExp(id);
        return potion ? potion->coin : 0;
    }
    const ItemInfo* item = dataItem.FindItem(id, typeItemDetail);
    if (!item) return unknownItemSellPrice;
    // Half the price, times a tenth of the level: an item of 1000 at level 4 gives 200, and 300 if
    // it is legendary. At level 0 it sells for nothing.
    const float base = static_cast<float>(level) * (static_cast<float>(item->coin) * 0.5f) / 10.0f;
    return static_cast<int64_t>(base * SellFactor(typeItemDetail));
}

HeroInfo* DataControl::FindHeroUnlock(HeroType typeHero) {
    HeroInfo* hero = FindHero(typeHero);
    // Null stands both for a locked hero and for one that is not in the table.
    return hero && hero->heroInfo2.isUnlock ? hero : nullptr;
}

int DataControl::CountHeroUnlock() {
    int count = 0;
    // `End` closes the enumeration and is not a hero itself, so the loop stops before it.
    for (int type = 0; type < static_cast<int>(HeroType::End); ++type) {
        if (GetHeroUnlock(static_cast<HeroType>(type))) ++count;
    }
    return count;
}

std::vector<HeroInfo*> DataControl::FindAllHeroUnlock() {
    std::vector<HeroInfo*> unlocked;
    for (HeroInfo& hero : dataHero.listHeroes) {
        // The pointers lead into the hero table itself, so changes through them reach it, and they
        // must not outlive its entries.
        if (hero.heroInfo2.isUnlock) unlocked.push_back(&hero);
    }
    return unlocked;
}

bool DataControl::UnLockHero(HeroType heroType) {
    if (HeroInfo* hero = FindHero(heroType)) hero->LoadRecord();
    return false;
}

bool DataControl::SaveDataCoin(int64_t coin) {
    // The member pointer tells `Change` which part of the wallet is meant, so the three currencies
    // share one function.
    return DataCoin::Change(&DataCoin::coin, coin);
}

bool DataControl::SaveDataGem(int64_t gem) {
    return DataCoin::Change(&DataCoin::gem, gem);
}

bool DataControl::SaveDataStone(int stone) {
    return DataCoin::Change(&DataCoin::stone, stone);
}

int64_t DataControl::GetDataCoin(bool coin) const {
    const DataCoin wallet = DataCoin::Load();
    // True asks for the coins and false for the gems.
    return coin ? wallet.coin : wallet.gem;
}

}  // namespace korvel
