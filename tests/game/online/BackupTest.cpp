/*
 * Checks the backup text both ways: the stored progress is gathered into a record, written as
 * JSON, compressed and encoded, and a restore takes the same path back. The tests wipe or change
 * the stored state between the two and compare it afterwards. Altered and damaged texts show how
 * far a restore goes with lists of other lengths and that a refused text leaves the state as it
 * was.
 */
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/codec/Base64.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/online/backup/BackupDataInfo.h"
#include "game/online/backup/StringCompressor.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

using Backup = GameTest;

// Builds a text that is valid except for what the callback changes. The gem balance of 4321 sets
// the record apart from the stored state, so a text that is wrongly accepted would show up when
// the state is packed again. The callback runs after it and may override it.
std::string PackedWith(const std::function<void(BackupDataInfo&)>& change) {
    BackupDataInfo record;
    record.LoadData();
    record.dataCoin->gem = 4321;
    change(record);
    return StringCompressor::CompressString(ToJson(record));
}

TEST_F(Backup, ProgressComesBackOnAWipedDevice) {
    // The values are non-zero, so a key that the restore leaves out cannot pass by reading as zero
    // after the wipe.
    const std::pair<const char*, int> stored[] = {
        {"SkillPlayer24", 4}, {"CountBuyBosster5", 9},    {"DataDayGiftClame14", 1},
        {"DataSlot2", 20},    {"RateGamecurIndexMax", 2}, {"DataDayGiftClameall", 1},
        {"DataHeroEquip", 3}, {"DATASTARTERPACK", 1},     {"DataBuyBigSale6", 1},
        {"DataIntroStart", 2}};
    for (const auto& [key, value] : stored) Prefs::SetInt(key, value);
    Prefs::SetString("investment", "2026##12##17 16*04*18");
    DataCoin::Change(&DataCoin::war, 55);
    DataControl::Ins->dataHero.listHeroes[4].SaveDataHero(17, 3);
    DataControl::Ins->GetDataPet().listPet[1].SetIsBuy(true);
    const std::string text = BackupDataInfo::Pack();

    // The coins and the hero are reset separately from the preferences, so 55 and level 17 can
    // only come back from the text.
    Prefs::DeleteAll();
    DataCoin{}.Save();
    DataControl::Ins->dataHero.listHeroes[4].SaveDataHero(0, 0);
    ASSERT_TRUE(BackupDataInfo::Restore(text));

    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key), value) << key;
    // Packing the restored state must give the same text, which also covers the members that are
    // not checked one by one.
    EXPECT_EQ(BackupDataInfo::Pack(), text);
    EXPECT_EQ(DataCoin::Load().war, 55);
    EXPECT_EQ(DataControl::Ins->dataHero.listHeroes[4].LoadRecord().currentLevel, 17);
    EXPECT_TRUE(DataControl::Ins->GetDataPet().listPet[1].IsBuy());
    EXPECT_TRUE(API::IsRemoveAds());
    EXPECT_TRUE(BackupDataInfo::IsRestoreData());
}

TEST_F(Backup, AFreshInstallSendsEveryDefaultInTheFormatsOrder) {
    BackupDataInfo record;
    record.LoadData();
    EXPECT_EQ(record.dataSlot, std::vector({15, 15, 15}));
    EXPECT_EQ(record.DATA_EQUIP_HERO, 1);
    EXPECT_EQ(record.dataDailyGift.DATA_DATE_GIFT, 1);
    EXPECT_EQ(record.dataDailyGift.DATA_DAY_CLAME, std::vector(15, 0));
    // A date that was never set travels as the word "empty" and not as an empty string.
    EXPECT_EQ(record.dataDailyGift.DATA_DATE_TIME_GIFT, "empty");
    EXPECT_EQ(record.questData.questDatas.size(), 11u);
    EXPECT_EQ(record.boosterBackupDatas.boosterBackupDatas.size(), 6u);
    EXPECT_EQ(record.dataBigSale, std::vector(7, 0));
    EXPECT_EQ(record.dataDateBigsale, "empty");
    EXPECT_EQ(record.dataDateLunar, "empty");
    // The lengths follow the game's own lists, so adding a pet or a hero does not break this test.
    EXPECT_EQ(record.dataPet.size(), DataControl::Ins->GetDataPet().listPet.size());
    EXPECT_EQ(record.dataHeroes.size(), DataControl::Ins->dataHero.listHeroes.size());

    const std::string json = ToJson(record);
    // Each member has to start after the one before it. The JSON opens with a brace, so even the
    // first name lies beyond position 0. The quotes are part of the search, which keeps a name
    // from matching inside a longer one.
    size_t last = 0;
    for (const char* member :
         {"\"dataCoin\"", "\"dataMap\"", "\"dataItem\"", "\"dataHeroes\"",
          "\"heroSkillBackupDatas\"", "\"boosterBackupDatas\"", "\"dataDailyGift\"",
          "\"questData\"", "\"starterPack\"", "\"xMas\"", "\"InvestBackupData\"", "\"packageIAP\"",
          "\"BUY_DOUBLE_COIN\"", "\"DATA_EQUIP_HERO\"", "\"dataSlot\"", "\"IntroStart\"",
          "\"dataBigSale\"", "\"dataDateLunar\"", "\"dataPet\""}) {
        const size_t at = json.find(member);
        ASSERT_NE(at, std::string::npos) << member;
        EXPECT_GT(at, last) << member;
        last = at;
    }
    // A zero is written out and not skipped as a default.
    EXPECT_NE(json.find(R"("idPet":0)"), std::string::npos);
}

TEST_F(Backup, ListsOfAnotherVersionAreRestoredAsFarAsBothGo) {
    Prefs::SetInt("DataSlot1", 25);
    Prefs::SetString("DataDateBigSale", "kept");
    Prefs::SetString("CountDayLunarPack", "kept");
    ASSERT_TRUE(BackupDataInfo::Restore(PackedWith([](BackupDataInfo& record) {
        // One slot in the text against several on the device: slot 0 becomes 30, and slot 1 keeps
        // its 25.
        record.dataSlot = {30};
        record.dataHeroes.resize(9);
        record.dataBigSale.clear();
        // The date goes with the sale list, which is empty here, so "other" is ignored and the
        // stored date stays.
        record.dataDateBigsale = "other";
        record.dataDateLunar.clear();
    })));
    EXPECT_EQ(Prefs::GetInt("DataSlot0"), 30);
    EXPECT_EQ(Prefs::GetInt("DataSlot1"), 25);
    EXPECT_EQ(Prefs::GetString("DataDateBigSale"), "kept");
    EXPECT_EQ(Prefs::GetString("CountDayLunarPack"), "kept");
}

TEST_F(Backup, ADamagedTextChangesNothing) {
    // Decoded once, so that the length and the compressed data underneath can be damaged and
    // encoded again.
    const std::string bytes = *Base64::Decode(PackedWith([](BackupDataInfo&) {}));
    // The damage moves inward: the encoding, a cut in the middle, a length that is too large
    // (2147483647) or too small (2), JSON without members, 5242880 spaces, and finally records
    // whose values or list lengths are out of range. The explicit 4 keeps the zero bytes of the
    // short length, where a plain literal would end at the first one.
    const std::string texts[] = {
        "",
        "not Base64!",
        Base64::Encode(bytes.substr(0, bytes.size() / 2)),
        Base64::Encode("\xff\xff\xff\x7f" + bytes.substr(4)),
        Base64::Encode(std::string("\x02\0\0\0", 4) + bytes.substr(4)),
        StringCompressor::CompressString("{}"),
        StringCompressor::CompressString(std::string(5 << 20, ' ')),
        PackedWith([](BackupDataInfo& record) { record.dataCoin->coin = -1; }),
        PackedWith([](BackupDataInfo& record) { record.dataMap.listStage.pop_back(); }),
        PackedWith([](BackupDataInfo& record) { record.dataMap.currentStage = 10; }),
        PackedWith([](BackupDataInfo& record) { record.DATA_EQUIP_HERO = 9; }),
        PackedWith([](BackupDataInfo& record) { record.dataSlot[0] = 1 << 30; }),
        PackedWith(
            [](BackupDataInfo& record) { record.questData.questDatas[3].curIndexMax = -1; })};
    const std::string before = BackupDataInfo::Pack();
    // The distance between the two pointers is the index of the text, which names the failing
    // entry.
    for (const std::string& text : texts)
        EXPECT_FALSE(BackupDataInfo::Restore(text)) << &text - texts;
    EXPECT_EQ(BackupDataInfo::Pack(), before);
    EXPECT_FALSE(BackupDataInfo::IsRestoreData());
}

TEST(BackupText, BeginsWithItsLengthAndThenGzip) {
    const std::string packed = StringCompressor::CompressString("abc");
    // "abc" has 3 bytes, so the length is 03 00 00 00, lowest byte first, and 1f 8b is the gzip
    // signature. The explicit 6 is needed because the literal contains zero bytes.
    EXPECT_EQ(Base64::Decode(packed)->substr(0, 6), std::string("\x03\0\0\0\x1f\x8b", 6));
    EXPECT_EQ(StringCompressor::DecompressString(packed), "abc");
}

}  // namespace
}  // namespace korvel
