/*
 * Checks the wallet and the tournament records. Wallet changes go through the hub, which loads the
 * stored file or, failing that, the shipped one, applies the change and writes the result back,
 * reporting whether that worked. The records live in Prefs and are reached through static methods
 * of DataControl.
 */
#include <filesystem>
#include <limits>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataControl.h"
#include "game/core/progress/DataCoin.h"
#include "support/GameTest.h"

namespace korvel {

namespace {

class WalletTest : public GameTest {
protected:
    // Returns the raw text, so a test can tell an untouched file from one rewritten with equal
    // values.
    static std::string File() { return ReadFile(DataFolder::PathOf("DataCoin.json")).value(); }

    DataControl& hub = *DataControl::Ins;
};

TEST_F(WalletTest, ASpendNeedsTheWholeAmount) {
    // Three fields are left out on purpose: any write would add them and show up in the
    // comparison. The gem count is 2 to the 24th, where a float could no longer tell it from the
    // refused 16777217.
    const std::string before = R"({"coin":499,"gem":16777216,"stone":2})";
    DataFolder::Write("DataCoin.json", before);
    EXPECT_FALSE(hub.SaveDataCoin(-500));
    // The smallest int64 has no positive counterpart, so the check must work without negating the
    // amount.
    EXPECT_FALSE(hub.SaveDataCoin(std::numeric_limits<int64_t>::min()));
    EXPECT_FALSE(hub.SaveDataGem(-16777217));
    EXPECT_FALSE(hub.SaveDataStone(-3));
    EXPECT_EQ(File(), before);

    EXPECT_TRUE(hub.SaveDataCoin(-499));
    EXPECT_TRUE(hub.SaveDataGem(5'000'000'000));
    // Two stones plus the largest int would overflow; the sum stops at the limit instead.
    EXPECT_TRUE(hub.SaveDataStone(std::numeric_limits<int>::max()));
    EXPECT_EQ(File(),
              R"({"coin":0,"gem":5016777216,"war":0,"ticket":0,"meat":0,"stone":2147483647})");
    EXPECT_EQ(hub.GetDataCoin(false), 5016777216);
}

TEST_F(WalletTest, AChangeThatCannotBeSavedIsNotReportedAsMade) {
    std::filesystem::remove_all(dataFolder.Path());
    // The folder's path now leads to something that is not a directory, so no file can be written
    // below it.
    std::filesystem::create_symlink("/dev/null", dataFolder.Path());
    EXPECT_FALSE(hub.SaveDataCoin(-1));
}

TEST_F(WalletTest, TournamentRecordsOnlyRise) {
    Prefs::SetInt("DataHighScore", 1200);
    EXPECT_EQ(DataControl::HighScoreTournament(), 1200);
    // The read above has already stored 1200 as the tournament record, so lowering the survival
    // score no longer matters until ResetPref clears it.
    Prefs::SetInt("DataHighScore", 40);
    DataControl::SetHighScoreTournament(900);
    EXPECT_EQ(DataControl::HighScoreTournament(), 1200);
    DataControl::SetHighScoreTournament(1500);
    EXPECT_EQ(Prefs::GetInt("DataHighScoreTournament"), 1500);
    DataControl::ResetPref();
    EXPECT_EQ(DataControl::HighScoreTournament(), 40);

    for (const int wave : {4, 2}) DataControl::SetBestWaveTournament(wave);
    EXPECT_EQ(Prefs::GetInt("HightWave"), 4);
}

TEST_F(WalletTest, TheFirstChangeStartsFromTheShippedWallet) {
    const DataCoin shipped =
        FromJson<DataCoin>(Resources::Read("Data/DataCoin.json").value()).value();
    ASSERT_FALSE(DataFolder::Has("DataCoin.json"));
    EXPECT_TRUE(hub.SaveDataGem(5));
    EXPECT_EQ(DataCoin::Load().gem, shipped.gem + 5);
    EXPECT_EQ(DataCoin::Load().coin, shipped.coin);
}

TEST_F(WalletTest, ATournamentScoreIsMeasuredAgainstTheStoredOneOnly) {
    Prefs::SetInt("DataHighScore", 1200);
    // No read comes before this call, so nothing has been seeded and 900 counts as the first
    // record.
    DataControl::SetHighScoreTournament(900);
    EXPECT_EQ(DataControl::HighScoreTournament(), 900) << "the survival best seeds only a read";
    EXPECT_EQ(DataControl::BestWaveTournament(), 0);
}

}  // namespace

}  // namespace korvel
