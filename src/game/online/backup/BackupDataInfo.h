#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/heroes/DataPet.h"
#include "game/core/heroes/HeroInfo2.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/online/backup/BackupRecords.h"

namespace korvel {

/// The player's progress as a cloud backup holds it. Lists are matched to the catalogues by
/// position, as far as both go.
struct BackupDataInfo {
    /// The device's progress, as the text to upload.
    static std::string Pack();
    /// Writes a packed text over the device's progress. A text with anything wrong in it changes
    /// nothing and gives false.
    static bool Unpack(std::string_view text);
    /// The same for a downloaded text, which also spends the device's one restore.
    static bool Restore(std::string_view text);
    static bool IsRestoreData();

    void Fields(FieldVisitor& field);

    void LoadData();
    /// False if a file could not be written.
    bool SaveData();
    /// Whether the game could run on it.
    bool IsSound();

    std::optional<DataCoin> dataCoin;
    DataListMap dataMap;
    std::optional<DataItem2> dataItem;
    std::vector<HeroInfo2> dataHeroes;
    HeroSkillBackupDatas heroSkillBackupDatas;
    BoosterBackupDatas boosterBackupDatas;
    DailyGiftBackupData dataDailyGift;
    QuestBackupDatas questData;
    int starterPack = 0;
    int xMas = 0;
    InvestBackupData investBackupData;
    std::vector<int> packageIAP;
    int BUY_DOUBLE_COIN = 0;
    int BUY_DOUBLE_EXP = 0;
    int FIRST_TIME = 0;
    int FIRST_LOSE = 0;
    int DATA_EQUIP_HERO = 1;
    std::vector<int> dataSlot;
    int IntroStart = 0;
    std::vector<int> dataBigSale;
    std::string dataDateBigsale;
    std::string dataDateLunar;
    std::vector<PetInfosBackUp> dataPet;
};

}  // namespace korvel
