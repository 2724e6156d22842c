/*
 * Pairs the address of each backed-up field of a record with its preference key and a fallback
 * value, in two flat lists, one for ints and one for texts. The constructor starts the int list
 * and the private helpers append to both, building keys from a stem plus an index or from names in
 * the game's data. The links point into the record, so it must outlive them, and its lists must
 * not be resized afterwards.
 */
#include "game/online/backup/PrefLinks.h"

#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/IAPPackageData.h"
#include "game/core/progress/TypeQuest.h"
#include "game/online/backup/BackupDataInfo.h"

namespace korvel {
namespace {

// With `Lists::filled` these counts become the lengths of the record's lists; otherwise they cap
// how many entries are linked. The index ends the key, so 15 days means the suffixes 0 to 14.
constexpr size_t boosterCount = 6;
constexpr size_t calendarDays = 15;
constexpr size_t bagTabs = 3;
constexpr int startingSlots = 15;
constexpr size_t saleOffers = 7;
constexpr const char* noDate = "empty";

}  // namespace

PrefLinks::PrefLinks(BackupDataInfo& record, Lists lists) : lists(lists) {
    // An assignment, not an append, so it has to come before the helpers or their links would be
    // lost.
    numbers = {{&record.FIRST_TIME, Config::FIRST_TIME},
               {&record.FIRST_LOSE, Config::FIRST_LOSE},
               {&record.DATA_EQUIP_HERO, Config::DATA_EQUIP_HERO, 1},
               {&record.IntroStart, Config::DataIntroStart}};
    LinkSeries(record.dataSlot, bagTabs, Config::DATA_SLOT, startingSlots);
    LinkHeroes(record);
    LinkRewards(record);
    LinkPurchases(record);
}

void PrefLinks::LinkHeroes(BackupDataInfo& record) {
    const std::vector<HeroInfo>& catalogue = DataControl::Ins->dataHero.listHeroes;
    std::vector<HeroSkillBackupData>& heroes = record.heroSkillBackupDatas.heroes;
    for (size_t hero = 0; hero < Common(heroes, catalogue.size()); ++hero) {
        const std::vector<Skill>& skills = catalogue[hero].dataSkill.listSkill;
        std::vector<int>& levels = heroes[hero].levels;
        // In filled mode `Common` resizes on every pass, but only the first can change the length,
        // so pointers already taken into `levels` stay valid.
        for (size_t i = 0; i < Common(levels, skills.size()); ++i)
            numbers.push_back({&levels[i], skills[i].LevelKey(catalogue[hero].heroType)});
    }

    std::vector<BoosterBackupData>& boosters = record.boosterBackupDatas.boosterBackupDatas;
    for (size_t i = 0; i < Common(boosters, boosterCount); ++i) {
        const std::string id = std::to_string(i);
        numbers.push_back({&boosters[i].countBossters, Config::COUNT_BUY_BOSSTER + id});
        numbers.push_back({&boosters[i].FIRST_BUY_SKILL, Config::FIRST_BUY_SKILL + id});
    }
}

void PrefLinks::LinkRewards(BackupDataInfo& record) {
    DailyGiftBackupData& calendar = record.dataDailyGift;
    numbers.push_back({&calendar.DATA_DATE_GIFT, Config::DATA_DATE_GIFT, 1});
    numbers.push_back({&calendar.DATA_DAY_CLAME_ALL, Config::DATA_DAY_CLAME + std::string("all")});
    LinkSeries(calendar.DATA_DAY_CLAME, calendarDays, Config::DATA_DAY_CLAME);
    texts.push_back({&calendar.DATA_DATE_TIME_GIFT, Config::DATA_DATE_TIME_GIFT, noDate});

    // Quests match by position: entry i of the record takes the name of the i-th `TypeQuest`
    // entry, so reordering those would attach an older backup's numbers to other quests.
    const auto& kinds = NamesOf(TypeQuest{}).Entries();
    std::vector<QuestBackupData>& quests = record.questData.questDatas;
    for (size_t i = 0; i < Common(quests, kinds.size()); ++i) {
        const std::string name(kinds[i].name);
        numbers.push_back({&quests[i].current, name + "current"});
        numbers.push_back({&quests[i].curIndexMax, name + "curIndexMax"});
        numbers.push_back({&quests[i].isReward, name + "isReward"});
        numbers.push_back({&quests[i].isCompleted, name + "isCompleted"});
    }
}

void PrefLinks::LinkPurchases(BackupDataInfo& record) {
    InvestBackupData& investment = record.investBackupData;
    numbers.insert(numbers.end(),
                   {{&record.starterPack, Config::DATA_STARTER_PACK},
                    {&record.xMas, Config::DATA_CHRISTMAS},
                    {&record.BUY_DOUBLE_COIN, Config::BUY_DOUBLE_COIN},
                    {&record.BUY_DOUBLE_EXP, Config::BUY_DOUBLE_EXP},
                    {&investment.BuyInvestment, "BuyInvestment"},
                    {&investment.CURRENT_INVESTMENT_DAY, Config::CURRENT_INVESTMENT_DAY}});
    texts.push_back({&investment.investment, "investment"});

    const std::vector<IAPPackageDataInfo> packages = IAPPackageData::Load().packageDataInfos;
    for (size_t i = 0; i < Common(record.packageIAP, packages.size()); ++i)
        numbers.push_back({&record.packageIAP[i], packages[i].BoughtKey()});

    // Backups from before these offers lack them.
    const bool filled = lists == Lists::filled;
    LinkSeries(record.dataBigSale, saleOffers, Config::DATA_BUY_BIGSALE);
    // A partial backup has its sale date linked only when it holds both the counts and the date; a
    // date alone is left out.
    if (filled || (!record.dataBigSale.empty() && !record.dataDateBigsale.empty()))
        texts.push_back({&record.dataDateBigsale, Config::DATA_DATE_BIG_SALE, noDate});
    if (filled || !record.dataDateLunar.empty())
        texts.push_back({&record.dataDateLunar, Config::DATA_COUNT_LUNARPACK, noDate});
}

void PrefLinks::LinkSeries(std::vector<int>& list, size_t length, const char* stem, int fallback) {
    // Without filling, a list of 2 with a length of 15 links entries 0 and 1, and a list of 20
    // links its first 15.
    for (size_t i = 0; i < Common(list, length); ++i)
        numbers.push_back({&list[i], stem + std::to_string(i), fallback});
}

}  // namespace korvel
