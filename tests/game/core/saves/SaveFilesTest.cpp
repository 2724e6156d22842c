/*
 * Pins down how records travel between the data folder, the shipped resources and the game's
 * types, mostly with the coin record. Tests put raw text into the folder, go through the load and
 * save functions, and compare the files with the exact text expected. The cases cover seeding from
 * the shipped copy, falling back after damage, enciphering with a password and reporting a failed
 * save. Cipher results are compared with the openssl command, so that tool has to be available.
 * Pictures and the string dictionary have short tests of their own.
 */
#include "game/core/saves/SaveFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/saves/AES.h"
#include "game/core/saves/SaveWarning.h"
#include "game/core/saves/SavedPictures.h"
#include "game/core/saves/SerializableDictionary.h"
#include "support/DataFiles.h"
#include "support/GameTest.h"
#include "support/Shell.h"

namespace korvel {
namespace {

using namespace MyUtils;

const std::string coinFile = Config::DATA_COIN;

class SaveFiles : public GameTest {
protected:
    static void GiveCipherSettings() {
        // The openssl test repeats both values in its commands, where the letters A to P of VIKey
        // appear as the hex bytes 41 to 50, so the two places must change together. The number x
        // shows that a setting of another type does not get in the way.
        PutDataFile("settings.json",
                    R"({"SaltKey": "0123456789abcdef", "VIKey": "ABCDEFGHIJKLMNOP", "x": 1})");
    }

    static int64_t LoadCoins(std::string_view pass = plainText) {
        return LoadGameData<DataCoin>(coinFile, pass).coin;
    }

    // Read from the resources and not from the data folder, so nothing a test saves can change
    // what it is compared with.
    const std::string shipped = Resources::Read("Data/" + coinFile).value();
    // Must be declared after shipped, because members are initialised in order and this one parses
    // that text.
    const int64_t shippedCoins = FromJson<DataCoin>(shipped).value().coin;
};

TEST_F(SaveFiles, AMissingFileStartsAsTheShippedOneAndThenGoesItsOwnWay) {
    EXPECT_EQ(LoadCoins(), shippedCoins);
    EXPECT_EQ(DataFile(coinFile), shipped);

    // Five billion does not fit in 32 bits, so a narrower type on the way to the file or back
    // would show. Fields that are not set are written as 0.
    EXPECT_TRUE(SaveData(coinFile, DataCoin{.coin = 5000000000, .stone = 2}));
    EXPECT_EQ(DataFile(coinFile),
              R"({"coin":5000000000,"gem":0,"war":0,"ticket":0,"meat":0,"stone":2})");
    EXPECT_EQ(LoadCoins(), 5000000000);

    // This loader passes over the player's file and also overwrites it: the 5000000000 saved above
    // is gone afterwards.
    EXPECT_EQ(LoadGameDataResource<DataCoin>(coinFile).coin, shippedCoins);
    EXPECT_EQ(DataFile(coinFile), shipped);

    DeletFile(coinFile);
    // The second call finds nothing to delete and has to pass quietly.
    DeletFile(coinFile);
    EXPECT_FALSE(DataFile(coinFile));
}

TEST_F(SaveFiles, TheShippedCopyDropsEveryJsonInTheNameAndIsCopiedUnderTheWholeName) {
    // Without its two .json parts the name is DataCoin, which finds the shipped coin file, while
    // the copy in the folder is called Data.jsonCoin.json.
    const std::string name = "Data.jsonCoin.json";
    EXPECT_EQ(GetJsonResouse(name), shipped);
    EXPECT_EQ(DataFile(name), shipped);
    PutDataFile(name, R"({"coin":3})");
    EXPECT_EQ(LoadGameData<DataCoin>(name).coin, 3);
    EXPECT_EQ(LoadGameDataResource<DataCoin>(name).coin, shippedCoins);
    EXPECT_EQ(DataFile(name), shipped) << "each read of the shipped copy leaves it in the folder";
    EXPECT_FALSE(DataFile(coinFile));
}

TEST_F(SaveFiles, EveryRecordStartsAsItsShippedPlainFileUnderItsOwnName) {
    std::vector<std::pair<std::string, std::function<void()>>> records = {
        {"DataCoin.json", [] { DataCoin::Load(); }},
        {"DataItem.json", [] { DataItem2::Load(); }},
        {"DataMap.json", [] { DataListMap::Load(); }},
    };
    // Each hero names its own file, so the names come from the live list. The lambda holds a
    // reference to the list's element, so the list must not change before the loads have run.
    for (HeroInfo& hero : DataControl::Ins->dataHero.listHeroes)
        records.emplace_back(hero.fileDataHero, [&hero] { hero.LoadRecord(); });
    // Three records and five heroes; another hero in the list has to raise this number.
    ASSERT_EQ(records.size(), 8u);
    for (const auto& [name, load] : records) {
        SCOPED_TRACE(name);
        DeletFile(name);
        load();
        const std::string text = DataFile(name).value();
        EXPECT_EQ(text, Resources::Read("Data/" + name).value());
        EXPECT_EQ(text.front(), '{') << "kept as plain text";
    }
}

TEST_F(SaveFiles, AFileThatDoesNotShipIsAnErrorAndWritesNothing) {
    LoadGameData<DataCoin>("Nothing.json.json");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Data/Nothing.json\n"));
    EXPECT_FALSE(DataFile("Nothing.json.json"));
}

TEST_F(SaveFiles, ADamagedFileIsKeptAsideAndThePreviousOrShippedOneUsed) {
    // Counts on through all rounds, since DeletFile leaves the copies kept aside where they are.
    // Five damages, each without and with a previous save, give the numbers 1 to 10. The second
    // load in a round must add no copy, or the next number would be wrong.
    int number = 0;
    for (const std::string& damage : std::vector<std::string>{
             R"({"coin":77,"ge)", "", R"({"coin":77,"gem":"x"})", "[]", {"\x89\0\xff\x01", 4}}) {
        for (const bool hasPrevious : {false, true}) {
            // Has to clear the previous save as well, or a round without one would find what the
            // round before it left.
            DeletFile(coinFile);
            if (hasPrevious) SaveData(coinFile, DataCoin{.coin = 1});
            // After two saves the record with 1 coin is the previous one; after this save alone
            // there is none, and the shipped file has to serve.
            SaveData(coinFile, DataCoin{.coin = 2});
            PutDataFile(coinFile, damage);
            EXPECT_EQ(LoadCoins(), hasPrevious ? 1 : shippedCoins) << damage;
            EXPECT_EQ(LoadCoins(), hasPrevious ? 1 : shippedCoins) << "on the next load too";
            EXPECT_EQ(DataFile(fmt::format("{}.damaged-{}", coinFile, ++number)), damage);
        }
    }
}

TEST_F(SaveFiles, APasswordEnciphersTheFileButOnlyWithTheSettings) {
    SaveData(coinFile, DataCoin{.coin = 1});
    // Without a salt and a vector in the settings, a save with a password is refused and not
    // written as plain text; the old file stays and still gives 1.
    EXPECT_FALSE(SaveData(coinFile, DataCoin{.coin = 2}, "Pass"));
    EXPECT_EQ(LoadCoins(), 1);

    GiveCipherSettings();
    EXPECT_TRUE(SaveData(coinFile, DataCoin{.coin = 3}, "Pass"));
    EXPECT_EQ(DataFile(coinFile), AES::Encrypt(ToJson(DataCoin{.coin = 3}), "Pass"));
    EXPECT_EQ(LoadCoins("Pass"), 3);

    // With the file gone the shipped text is the seed. It is plain, so reading it with a password
    // ends in an error.
    DeletFile(coinFile);
    LoadCoins("Pass");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("decipher")) << "a seed is deciphered too";
}

TEST_F(SaveFiles, TheCipherAgreesWithOpenssl) {
    GiveCipherSettings();
    // Derives the key with PBKDF2 over SHA1, 1000 rounds and 16 bytes. The tr command strips the
    // colons and the line end, leaving the bare hex that -K expects. The accented letter makes the
    // password's byte encoding matter.
    const std::string key = Shell(
        "openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:sésame -kdfopt iter:1000 "
        "-kdfopt salt:0123456789abcdef PBKDF2 | tr -d ':\\n'");
    const std::string encipher =
        "openssl enc -aes-128-cbc -nopad -a -A -iv 4142434445464748494a4b4c4d4e4f50 -K " + key;
    // Chosen around the 16-byte block: nothing, one byte, just under, exactly and just over one
    // block, two whole blocks, and several with a rest.
    for (const size_t length : {0, 1, 15, 16, 17, 32, 100}) {
        const std::string text(length, 'k');
        // The negation wraps in unsigned arithmetic, so the remainder is the number of bytes
        // missing from the last block: 17 gives 15, 16 gives 0. The zeros are added here because
        // -nopad makes openssl take whole blocks only.
        const std::string expected = Shell(encipher, text + std::string(-length % 16, '\0'));
        EXPECT_EQ(AES::Encrypt(text, "sésame"), expected) << length;
        EXPECT_EQ(AES::Decrypt(expected, "sésame"), text) << length;
    }
    // Four Base64 characters hold three bytes, less than one cipher block, and the next text is
    // not Base64 at all. Both have to give no value.
    EXPECT_FALSE(AES::Decrypt("Zm9v", "sésame"));
    EXPECT_FALSE(AES::Decrypt("not Base64!", "sésame"));
}

TEST_F(SaveFiles, TheLevelPasswordIsASettingAndBrokenSettingsAreLeftAlone) {
    EXPECT_EQ(LevelPassword(), plainText);
    PutDataFile("settings.json", R"({"levelPassword": "open"})");
    EXPECT_EQ(LevelPassword(), "open");
    // Settings that cannot be parsed count as absent. Unlike a damaged save, the file is neither
    // replaced nor moved.
    PutDataFile("settings.json", "{oops");
    EXPECT_EQ(LevelPassword(), plainText);
    EXPECT_EQ(DataFile("settings.json"), "{oops");
}

TEST_F(SaveFiles, APictureComesBackOrIsSimplyAbsent) {
    EXPECT_FALSE(LoadTexture2D("avatar"));
    PutDataFile("avatar", "no picture");
    EXPECT_FALSE(LoadTexture2D("avatar"));

    ASSERT_TRUE(SaveTextureToFile(Bitmap(6, 4, {1, 2, 3, 255}), "avatar"));
    const Picture picture = LoadTexture2D("avatar");
    EXPECT_EQ(picture.Name(), "avatar");
    EXPECT_EQ(picture.Frame().Size(), Vec2(6, 4));
    ASSERT_TRUE(SaveTextureToFile(Bitmap(2, 2, {1, 2, 3, 255}), "face.png"));
    // The name leaves out the file's ending, although the ending is needed to find the file.
    EXPECT_EQ(LoadTexture2D("face.png").Name(), "face");
}

TEST_F(SaveFiles, ASaveThatFailsIsShownForAWhileAndKeepsTheOldFile) {
    DataCoin coins = DataCoin::Load();
    ASSERT_TRUE(coins.Save());
    const std::optional<std::string> saved = DataFile(coinFile);
    // A folder where the temporary file would go makes every save of the file fail.
    std::filesystem::create_directory(DataFolder::PathOf(coinFile + ".tmp"));
    const Node& warning = SaveWarning::Ins->node();
    EXPECT_EQ(warning.Get<Group>()->alpha, 0);

    coins.coin += 5;
    EXPECT_FALSE(coins.Save());
    // The warning is still hidden when Save returns and is expected one frame later.
    Step();
    EXPECT_EQ(warning.Get<Group>()->alpha, 1);
    EXPECT_THAT(warning.Find("Message")->Get<Text>()->PlainText(),
                testing::StartsWith("The game cannot save: "));
    Advance(10);
    EXPECT_EQ(warning.Get<Group>()->alpha, 0);
    EXPECT_EQ(DataFile(coinFile), saved);
}

TEST(SerializableDictionary, TravelsAsTwoListsOfOneLength) {
    using Dictionary = DictionaryOfStringAndString;
    const std::string text = R"({"keys":["a","b"],"values":["1","2"]})";
    const Dictionary dictionary = FromJson<Dictionary>(text).value();
    EXPECT_EQ(dictionary.ToString(), "a:1&b:2");
    EXPECT_EQ(ToJson(dictionary), text);
    // One key without a value is refused as a whole and does not give a partly filled dictionary.
    EXPECT_FALSE(FromJson<Dictionary>(R"({"keys":["a"],"values":[]})"));
}

}  // namespace
}  // namespace korvel
