/*
 * Turns the device's progress into a text for the cloud and back. `Pack` gathers a record with
 * `LoadData`, writes it as JSON and compresses it. `Unpack` goes the other way and lets `SaveData`
 * write only after `IsSound` has accepted the whole record. Progress comes from three places:
 * saved files, the hero and pet catalogues, and preferences, which are reached through
 * `PrefLinks`.
 */
#include "game/online/backup/BackupDataInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/online/backup/PrefLinks.h"
#include "game/online/backup/StringCompressor.h"

namespace korvel {
namespace {

// Holds 1 once a downloaded backup has been restored on this device.
constexpr const char* restoredKey = "RestoreData";
/// Far beyond what play can reach, yet small enough to build screens and sums on.
constexpr int maxLevel = 1000;
// An upper bound for each entry of `dataSlot`.
constexpr int maxSlots = 10000;

// Both ends count as inside.
bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsSoundWallet(const DataCoin& wallet) {
    // One negative amount spoils the wallet, as the smallest of the six decides: 50 coins and -1
    // gems give -1. The type is named so that all amounts are compared as 64-bit numbers.
    return std::min<int64_t>({wallet.coin, wallet.gem, wallet.war, wallet.ticket, wallet.meat,
                              wallet.stone}) >= 0;
}

bool IsSoundStatus(int status) {
    return Within(status, MapStatus::locked, MapStatus::passed);
}

bool IsSoundStage(const DataMap& stage) {
    // The count must match exactly, since `currentMapPlaying` is checked against `levelsPerStage`
    // and not against the list's own size.
    return IsSoundStatus(stage.status) && stage.listLevel.size() == levelsPerStage &&
           std::ranges::all_of(stage.listLevel, [](const DataLevel& level) {
               return IsSoundStatus(level.status) && Within(level.star, 0, 3);
           });
}

bool IsSoundCampaign(const DataListMap& map) {
    // Both positions count from 0, so the last valid stage is `stageCount - 1`.
    return map.listStage.size() == stageCount && Within(map.currentStage, 0, stageCount - 1) &&
           Within(map.currentMapPlaying, 0, levelsPerStage - 1) &&
           std::ranges::all_of(map.listStage, IsSoundStage);
}

bool IsSoundEntry(const DataItemInfo2& entry) {
    return entry.id >= 0 && Within(entry.level, 0, maxLevel) && entry.countEXP >= 0 &&
           Within(entry.star, 0, MaxStars(TypeItemDetail::Legendary));
}

bool IsSoundHero(const HeroInfo2& hero) {
    // The comparison with 0 turns away negative numbers and NaN, but infinity would pass it;
    // `isfinite` stops that.
    return Within(hero.currentLevel, 0, maxLevel) && std::isfinite(hero.exp) && hero.exp >= 0;
}

bool IsSoundPet(const PetInfosBackUp& pet) {
    return Within(pet.currLevelPet, 0, maxLevel) && pet.currExp >= 0;
}

}  // namespace

std::string BackupDataInfo::Pack() {
    BackupDataInfo record;
    record.LoadData();
    return StringCompressor::CompressString(ToJson(record));
}

bool BackupDataInfo::Unpack(std::string_view text) {
    const std::optional<std::string> json = StringCompressor::DecompressString(text);
    // A text that cannot be decompressed takes the same way out as broken JSON: an empty record,
    // and false below.
    std::optional<BackupDataInfo> record = json ? FromJson<BackupDataInfo>(*json) : std::nullopt;
    // The order matters: the record must exist before it is checked, and be checked before it
    // overwrites anything.
    return record && record->IsSound() && record->SaveData();
}

bool BackupDataInfo::Restore(std::string_view text) {
    if (!Unpack(text)) return false;
    // Reached only after a successful write, so a failed restore can be tried again.
    Prefs::SetInt(restoredKey, 1);
    return true;
}

bool BackupDataInfo::IsRestoreData() {
    return Prefs::GetInt(restoredKey) == 1;
}

// The names are the keys in the packed text. Changing one would cut the game off from that value
// in backups already made, even where the key differs from its member, as `InvestBackupData` does.
void BackupDataInfo::Fields(FieldVisitor& field) {
    field("dataCoin", dataCoin);
    field("dataMap", dataMap);
    field("dataItem", dataItem);
    field("dataHeroes", dataHeroes);
    field("heroSkillBackupDatas", heroSkillBackupDatas);
    field("boosterBackupDatas", boosterBackupDatas);
    field("dataDailyGift", dataDailyGift);
    field("questData", questData);
    field("starterPack", starterPack);
    field("xMas", xMas);
    field("InvestBackupData", investBackupData);
    field("packageIAP", packageIAP);
    field("BUY_DOUBLE_COIN", BUY_DOUBLE_COIN);
    field("BUY_DOUBLE_EXP", BUY_DOUBLE_EXP);
    field("FIRST_TIME", FIRST_TIME);
    field("FIRST_LOSE", FIRST_LOSE);
    field("DATA_EQUIP_HERO", DATA_EQUIP_HERO);
    field("dataSlot", dataSlot);
    field("IntroStart", IntroStart);
    field("dataBigSale", dataBigSale);
    field("dataDateBigsale", dataDateBigsale);
    field("dataDateLunar", dataDateLunar);
    field("dataPet", dataPet);
}

void BackupDataInfo::LoadData() {
    *this = {};
    dataCoin = DataCoin::Load();
    dataMap = DataListMap::Load();
    dataItem = DataItem2::Load();
    // Heroes and pets are stored in catalogue order without an id. `SaveData` finds them again by
    // position, so reordering a catalogue would give progress to the wrong one.
    for (HeroInfo& hero : DataControl::Ins->dataHero.listHeroes)
        dataHeroes.push_back(hero.LoadRecord());
    for (const PetInfos& pet : DataControl::Ins->GetDataPet().listPet) {
        dataPet.push_back(
            {.currLevelPet = pet.CurrLevelPet(), .currExp = pet.CurrExp(), .isBuy = pet.IsBuy()});
    }

    const PrefLinks links(*this, PrefLinks::Lists::filled);
    // Each link pairs a key with a place in this record, so writing through `link.value` fills the
    // record. A preference that is not set gives the link's fallback.
    for (const auto& link : links.numbers) *link.value = Prefs::GetInt(link.key, link.fallback);
    for (const auto& link : links.texts) *link.value = Prefs::GetString(link.key, link.fallback);
}

bool BackupDataInfo::SaveData() {
    // Both optionals are used without a test here; `IsSound` has made sure that they are filled.
    if (!dataCoin->Save() || !dataMap.Save() || !dataItem->Save()) return false;
    std::vector<HeroInfo>& heroes = DataControl::Ins->dataHero.listHeroes;
    // The shorter list sets the limit: a backup of 5 heroes in a game with 7 writes the first 5
    // and leaves the other two as they are.
    for (size_t i = 0; i < std::min(heroes.size(), dataHeroes.size()); ++i) {
        heroes[i].heroInfo2 = dataHeroes[i];
        if (!heroes[i].SaveRecord()) return false;
    }
    const std::vector<PetInfos>& pets = DataControl::Ins->GetDataPet().listPet;
    for (size_t i = 0; i < std::min(pets.size(), dataPet.size()); ++i) {
        pets[i].SetCurrExp(dataPet[i].currExp);
        pets[i].SetCurrLevelPet(dataPet[i].currLevelPet);
        pets[i].SetIsBuy(dataPet[i].isBuy);
    }

    const PrefLinks links(*this, PrefLinks::Lists::asTheyAre);
    for (const auto& link : links.numbers) Prefs::SetInt(link.key, *link.value);
    for (const auto& link : links.texts) Prefs::SetString(link.key, *link.value);
    // The format has no field for it, but both packs include it.
    if (starterPack != 0 || xMas != 0) API::SetRemoveAds(true);
    return true;
}

bool BackupDataInfo::IsSound() {
    using std::ranges::all_of;
    const PrefLinks links(*this, PrefLinks::Lists::asTheyAre);
    // The optionals are tested before they are read, because the chain stops at the first false.
    // The last condition asks that the equipped hero is one that `DataControl` can find.
    return dataCoin && IsSoundWallet(*dataCoin) && IsSoundCampaign(dataMap) && dataItem &&
           all_of(dataItem->listData, IsSoundEntry) && all_of(dataHeroes, IsSoundHero) &&
           all_of(dataPet, IsSoundPet) &&
           all_of(dataSlot, [](int slots) { return Within(slots, 0, maxSlots); }) &&
           all_of(links.numbers, [](const PrefLink<int>& link) { return *link.value >= 0; }) &&
           DataControl::Ins->FindHero(static_cast<HeroType>(DATA_EQUIP_HERO));
}

}  // namespace korvel
