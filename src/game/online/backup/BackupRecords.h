/*
 * Groups preference values into small records that `BackupDataInfo` stores as nested objects. Each
 * one lists its members in `Fields` under the keys of the packed text, and the plural types wrap a
 * list in an object of its own. The defaults are what a record holds before anything is loaded
 * into it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

// The parts of a `BackupDataInfo` that stand for preferences.
namespace korvel {

// One hero's skill levels; the wrapper gives each hero's list a name in the text.
struct HeroSkillBackupData {
    void Fields(FieldVisitor& field) { field("levels", levels); }

    std::vector<int> levels;
};

struct HeroSkillBackupDatas {
    // The key is singular and differs from the member `heroes`. It belongs to the stored format,
    // so the member can be renamed but the key cannot.
    void Fields(FieldVisitor& field) { field("HeroSkillBackupData", heroes); }

    std::vector<HeroSkillBackupData> heroes;
};

struct BoosterBackupData {
    void Fields(FieldVisitor& field) {
        field("countBossters", countBossters);
        field("FIRST_BUY_SKILL", FIRST_BUY_SKILL);
    }

    int countBossters = 0;
    int FIRST_BUY_SKILL = 0;
};

struct BoosterBackupDatas {
    // `BackupDataInfo` uses the same key for the whole object, so the list sits at
    // `boosterBackupDatas.boosterBackupDatas` in the text.
    void Fields(FieldVisitor& field) { field("boosterBackupDatas", boosterBackupDatas); }

    std::vector<BoosterBackupData> boosterBackupDatas;
};

struct DailyGiftBackupData {
    void Fields(FieldVisitor& field) {
        field("DATA_DAY_CLAME_ALL", DATA_DAY_CLAME_ALL);
        field("DATA_DATE_GIFT", DATA_DATE_GIFT);
        field("DATA_DAY_CLAME", DATA_DAY_CLAME);
        field("DATA_DATE_TIME_GIFT", DATA_DATE_TIME_GIFT);
    }

    int DATA_DAY_CLAME_ALL = 0;
    // Starts at 1, unlike the other numbers here.
    int DATA_DATE_GIFT = 1;
    std::vector<int> DATA_DAY_CLAME;
    // The unset value is the word itself, not an empty string, so a test for emptiness would not
    // recognise it.
    std::string DATA_DATE_TIME_GIFT = "empty";
};

struct QuestBackupData {
    void Fields(FieldVisitor& field) {
        field("current", current);
        field("curIndexMax", curIndexMax);
        field("isReward", isReward);
        field("isCompleted", isCompleted);
    }

    int current = 0;
    int curIndexMax = 0;
    // Held as a number, like the preferences that `LoadData` reads with `GetInt`.
    int isReward = 0;
    int isCompleted = 0;
};

struct QuestBackupDatas {
    void Fields(FieldVisitor& field) { field("questDatas", questDatas); }

    std::vector<QuestBackupData> questDatas;
};

struct InvestBackupData {
    void Fields(FieldVisitor& field) {
        field("BuyInvestment", BuyInvestment);
        field("investment", investment);
        field("CURRENT_INVESTMENT_DAY", CURRENT_INVESTMENT_DAY);
    }

    int BuyInvestment = 0;
    // The one text in this record; the two members around it are numbers.
    std::string investment;
    int CURRENT_INVESTMENT_DAY = 0;
};

}  // namespace korvel
