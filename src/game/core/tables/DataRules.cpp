/*
 * Checks the game's tables and default saves against each other as one content rule.
 * `CheckGameData` loads the tables, then reads each default save into a temporary record and tests
 * it. Results pass from step to step, the catalogue to the bag check and the bag to the hero
 * checks, so the order of the steps matters.
 */
#include "game/core/tables/DataRules.h"

#include <set>

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Table.h"
#include "game/core/Config.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/tables/HeroTables.h"
#include "game/core/tables/ItemTable.h"
#include "game/core/tables/LootTable.h"
#include "game/core/tables/SmithyTables.h"

namespace korvel {

namespace {

const ContentRule gameDataIsSound(CheckGameData);

// Config names a save with its extension, while the path given to `ReadTable` has none:
// `Hero.json` becomes `Data/Hero`.
void ReadDefaultSave(const std::string& file, const std::function<void(FieldVisitor&)>& read) {
    ReadTable("Data/" + file.substr(0, file.rfind(".json")), read);
}

void CheckStatus(FieldVisitor& field, int status, bool isFirst) {
    Require(field, "status", status == (isFirst ? MapStatus::open : MapStatus::locked),
            "a new game has only level 1-1 open");
}

void CheckDefaultCampaign(FieldVisitor& field) {
    DataListMap campaign;
    field("currentMapPlaying", campaign.currentMapPlaying);
    field("currentStage", campaign.currentStage);
    ReadRows(field, "listStage", stageCount, [&](size_t stageIndex) {
        DataMap stage;
        field("nameMap", stage.nameMap);
        field("status", stage.status);
        CheckStatus(field, stage.status, stageIndex == 0);
        ReadRows(field, "listLevel", levelsPerStage, [&](size_t levelIndex) {
            DataLevel level;
            level.Fields(field);
            // Both indices must be 0 for an open level, so the first level of the second stage has
            // to be locked too.
            CheckStatus(field, level.status, stageIndex == 0 && levelIndex == 0);
        });
    });
}

DataItem2 CheckDefaultBag(FieldVisitor& field, const DataItem& catalogue) {
    DataItem2 bag;
    ReadRows(field, "listData", std::nullopt, [&](size_t) {
        DataItemInfo2 entry;
        entry.Fields(field);
        // Looked up before the entry joins the bag, or it would find itself.
        Require(field, "id", !bag.FindItem(entry.id), "another entry has this id");
        // `id` tells the entries of the bag apart and `id2` names the catalogue item, so two
        // entries may share an `id2`.
        Require(field, "id2", catalogue.FindItem(entry.id2, entry.typeItem, entry.typeItemDetail),
                "the catalogue has no such item");
        bag.listData.push_back(entry);
    });
    // The test for an empty bag comes first because `listData[0]` needs an element.
    const bool startsWithSword = !bag.listData.empty() &&
                                 bag.listData[0].typeItem == WeaponKindOf(HeroType::Player1) &&
                                 bag.listData[0].level == 1;
    Require(field, "listData", startsWithSword,
            "the menu tutorial upgrades the first entry, which must be a sword at level 1");
    return bag;
}

void CheckDefaultHero(FieldVisitor& field, HeroType hero, const DataItem2& bag) {
    HeroInfo2 record;
    record.Fields(field);
    if (hero == HeroType::Player1) {
        Require(field, "isUnlock", record.isUnlock, "a new game needs its first hero");
    }
    Require(field, "currentLevel", record.currentLevel == 0,
            "must be 0, which is shown as level 1");
    // A slot refers to a bag entry by its `id`, not to the catalogue. The id of a slot that is not
    // set is ignored.
    for (const SlotItem& slot : record.slotItems) {
        Require(field, "slotItems", !slot.isSet || bag.FindItem(slot.id),
                "the default bag has no such entry");
    }
}

}  // namespace

void CheckGameData() {
    const DataItem catalogue = LoadItemTable();
    // These four are loaded just for the checks made on the way; their results are dropped.
    LoadUpgradeTable();
    LoadForgeTable(catalogue);
    LoadLootTable();
    LoadPetTable();

    ReadDefaultSave(Config::DATA_COIN, [](FieldVisitor& field) { DataCoin().Fields(field); });
    ReadDefaultSave(Config::DATA_MAP, CheckDefaultCampaign);
    // Filled by the callback below and used for every hero, so the bag is read before the hero
    // saves.
    DataItem2 bag;
    ReadDefaultSave(Config::DATA_ITEM,
                    [&](FieldVisitor& field) { bag = CheckDefaultBag(field, catalogue); });
    const HeroTable heroes = LoadHeroTable();
    for (const HeroInfo& hero : heroes.dataHero.listHeroes) {
        ReadDefaultSave(hero.fileDataHero,
                        [&](FieldVisitor& field) { CheckDefaultHero(field, hero.heroType, bag); });
    }
}

}  // namespace korvel
