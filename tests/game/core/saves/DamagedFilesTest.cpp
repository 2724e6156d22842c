/*
 * Checks that the game still starts when one of its saved files is spoiled. Each of the listed
 * files meets each kind of damage: a short play creates the file, the engine is shut down, the
 * bytes on disk are replaced and the game is started again. The damaged bytes must then lie under
 * a .damaged-1 name, with something else in the file's own place.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/core/Config.h"
#include "game/core/progress/DataCoin.h"
#include "game/devtools/MenuShortcut.h"
#include "support/DataFiles.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

struct Damage {
    std::string name;
    /// Of what the file held.
    std::function<std::string(const std::string& whole)> bytes;
};

/// Each file with a text whose values have the wrong types for it.
const std::vector<std::pair<std::string, std::string>> files = {
    {"DataCoin.json", R"({"coin":"many","gem":[1]})"},
    {"DataItem.json", R"({"listData":"none"})"},
    {"DataMap.json", R"({"listStage":7})"},
    {"DataHero1.json", R"({"isUnlock":"yes","slotItems":{}})"},
    {"prefs.json", R"({"DataIntroStart":[3]})"},
};

class DamagedFiles : public GameTest {
protected:
    /// Plays once, so that every file has been saved, and then damages one while the game is off.
    std::string DamageAfterAPlay(const std::string& file, const Damage& damage) {
        // An empty folder for each round keeps the numbering at 1; copies left from an earlier
        // round would make the check for .damaged-2 meaningless.
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directories(dataFolder.Path());
        Relaunch();
        StartOnTheMap();
        EXPECT_TRUE(DataCoin::Change(&DataCoin::coin, int64_t{1}));
        // The engine has to be gone before the file is touched, so that nothing it writes can
        // replace the damage.
        engine.reset();

        const std::filesystem::path path = std::filesystem::path(dataFolder.Path()) / file;
        std::string bytes = damage.bytes(ReadFile(path).value());
        // Without the backup there is no previous save to return to, so the shipped file has to
        // step in.
        std::filesystem::remove(path.string() + ".bak");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        Relaunch();
        return bytes;
    }

    void StartOnTheMap() {
        LoadMenuOnMap();
        Advance(2);
    }
};

TEST_F(DamagedFiles, EachStartsTheGameAndIsKeptAsItWasFound) {
    for (const auto& [file, wronglyTyped] : files) {
        // The binary text is given its length of 10 because it contains a zero byte, at which a
        // plain literal would end.
        const std::vector<Damage> damages = {
            {"truncated",
             [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
            {"empty", [](const std::string&) { return ""; }},
            {"wrongly typed", [&typed = wronglyTyped](const std::string&) { return typed; }},
            {"binary",
             [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\xff", 10); }},
        };
        for (const Damage& damage : damages) {
            SCOPED_TRACE(file + ", " + damage.name);
            const std::string bytes = DamageAfterAPlay(file, damage);
            StartOnTheMap();
            EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
            EXPECT_EQ(DataFile(file + ".damaged-1"), bytes);
            // An absent file falls back to the damaged bytes and so fails too: the file must exist
            // and differ.
            EXPECT_NE(DataFile(file).value_or(bytes), bytes) << "the shipped file takes its place";
            EXPECT_FALSE(DataFile(file + ".damaged-2"));
        }
    }
}

}  // namespace
}  // namespace korvel
