/*
 * Checks that preferences reach the disk and come back, whatever happens in between. Changes are
 * handed over in a frame and written beside it, so a test steps, then waits for the writer before
 * it looks at the file. Relaunch stands for quitting and starting again, and shows what was really
 * stored. The file has a backup and sets damaged copies aside, as other stored files do.
 */
#include "engine/io/Prefs.h"

#include <filesystem>
#include <regex>

#include "support/DataFiles.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using PrefsTest = EngineTest;

// Sets a value as late as possible, when its node is switched off as the game shuts down.
class PaysOutWhenHidden : public Component {
    void OnDisable() override { Prefs::SetInt("paid", 5); }
};

TEST_F(PrefsTest, ValuesReachTheDiskInTheirFrameAndKeepTheirTypes) {
    Prefs::SetInt("a", -3);
    Prefs::SetFloat("b", 2);
    Prefs::SetString("c", "7");
    Prefs::SetInt("gone", 1);
    // Set and deleted within one frame, so the key must not show up in the file.
    Prefs::Delete("gone");
    Step();
    Prefs::Current().Wait();
    EXPECT_EQ(DataFile("prefs.json"), R"({"a":-3,"b":2.0,"c":"7"})");

    Prefs::SetInt("a", -3);
    Step();
    Prefs::Current().Wait();
    // A second write would have left the first one as a backup, so the lack of a backup shows that
    // there was none.
    EXPECT_FALSE(DataFile("prefs.json.bak")) << "nothing changed, so nothing is written";

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("a"), -3);
    EXPECT_EQ(Prefs::GetFloat("b"), 2);
    EXPECT_EQ(Prefs::GetString("c"), "7");
    // The stored value is the text "7". It isn't converted, so the caller's default comes back.
    EXPECT_EQ(Prefs::GetInt("c", 9), 9);

    Prefs::DeleteAll();
    Relaunch();
    EXPECT_FALSE(Prefs::Has("a"));
}

TEST_F(PrefsTest, ABurstOfChangesEndsOnDiskAsTheLastValuesWhole) {
    const std::regex whole(R"(\{"kills":\d+,"name":"hero \d+"\})");
    for (const bool background : {false, true}) {
        for (int kill = 0; kill < 300; ++kill) {
            Prefs::SetInt("kills", kill);
            Prefs::SetString("name", fmt::format("hero {}", kill));
            Step();
            // Whatever the writer has got to, each copy on disk is one whole store.
            for (const char* file : {"prefs.json", "prefs.json.bak"}) {
                // A copy may be missing, as the backup is until there has been a second write, but
                // it may not be partial.
                const std::optional<std::string> text = ReadFile(DataFolder::PathOf(file));
                ASSERT_TRUE(!text || std::regex_match(*text, whole)) << text.value_or("");
            }
        }
        if (background) {
            engine->SetBackground(true);
            // No wait comes before this check: the values must be on disk by the time the call
            // returns, since a game in the background may be ended.
            EXPECT_EQ(DataFile("prefs.json"), R"({"kills":299,"name":"hero 299"})");
            engine->SetBackground(false);
        } else {
            // No frame follows this change, so quitting itself has to save it.
            Prefs::SetInt("kills", 300);
            Relaunch();
            EXPECT_EQ(Prefs::GetInt("kills"), 300);
            EXPECT_EQ(Prefs::GetString("name"), "hero 299");
        }
        EXPECT_FALSE(DataFile("prefs.json.tmp"));
    }
}

TEST_F(PrefsTest, AFailedWriteReachesThePlayerAndIsTriedAgainAtTheEnd) {
    // A folder where the temporary copy goes makes every write fail, even for root.
    const std::filesystem::path blocker = DataFolder::PathOf("prefs.json.tmp");
    std::filesystem::create_directories(blocker);
    Prefs::SetInt("a", 1);
    Step();
    Prefs::Current().Wait();
    EXPECT_EQ(DataFolder::TakeWriteFailure(), std::make_error_code(std::errc::file_exists));

    std::filesystem::remove(blocker);
    // Thirty frames pass without a change. The failed write is not repeated in them, so a disk
    // that stays full isn't tried in every frame.
    Step(30);
    Prefs::Current().Wait();
    EXPECT_FALSE(DataFile("prefs.json")) << "nothing changed since, so nothing was tried";
    EXPECT_EQ(DataFolder::TakeWriteFailure(), std::nullopt);

    // Quitting writes what is still unsaved, now that the way is clear.
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, WhatIsSetWhileQuittingIsKept) {
    Scene::Create("Screen").Add<PaysOutWhenHidden>();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("paid"), 5);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    int number = 0;
    for (const std::string& damage : std::vector<std::string>{
             R"({"a":)", "", "[1]", R"({"b":1,"a":[]})", {"\x89\0\xff\x01", 4}}) {
        // Two writes leave 1 in the backup and 2 in the file that is then damaged, so reading 1
        // proves that the backup was used. In later rounds the restored file already holds 1.
        for (const int value : {1, 2}) {
            Prefs::SetInt("a", value);
            Step();
            Prefs::Current().Wait();
        }
        PutDataFile("prefs.json", damage);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("a"), 1) << damage;
        // One of the damaged texts has a sound "b" before its faulty "a". Nothing of such a file
        // may be taken over.
        EXPECT_FALSE(Prefs::Has("b"));
        EXPECT_EQ(DataFile("prefs.json.damaged-" + std::to_string(++number)), damage);
    }
}

}  // namespace
}  // namespace korvel
