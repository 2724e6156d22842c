/*
 * Damages one detail of a game table or level at a time and expects the checker to log an error
 * that names file, line and field. The fixture starts the engine on copied assets, so ErrorsWith
 * can overwrite a file, run a check and put the old text back. Table cases work out the expected
 * line from the text on disk, while wave cases build a small level with fixed line breaks. The
 * last tests cover how a level's JSON becomes wave and enemy structs.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "game/core/levels/LevelInfo.h"
#include "game/core/levels/LevelRules.h"
#include "game/core/tables/DataRules.h"
#include "support/EngineTest.h"

namespace korvel {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs on a copy of the shipped tables, which a test may spoil.
class DataRulesTest : public EngineTest {
protected:
    DataRulesTest() {
        for (const char* folder : {"core/tables", "Data"}) {
            // fs::copy creates no missing parents, so "core" has to exist before "core/tables" can
            // be copied. Without a recursive option it leaves subfolders behind.
            fs::create_directories(fs::path(content.Path()) / folder);
            fs::copy(Resources::PathOf(folder), fs::path(content.Path()) / folder);
        }
        // The copies above still needed the old engine's paths. Clearing the pointer ends that
        // engine before the next one is built; assignment alone would construct the second while
        // the first is alive.
        engine.reset();
        engine = std::make_unique<Engine>(EngineSetup{content.Path(), dataFolder.Path()});
    }

    // Undoes its own change, so that one case's damage does not reach the next. A file that was
    // absent before, with `before` empty, is absent again afterwards.
    std::string ErrorsWith(const std::string& file, const std::string& text, void (*check)()) {
        const std::optional<std::string> before = Resources::Read(file);
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the check runs.
        std::ofstream(Resources::PathOf(file)) << text;
        check();
        fs::remove(Resources::PathOf(file));
        if (before) std::ofstream(Resources::PathOf(file)) << *before;
        return TakeErrors();
    }

    TemporaryFolder content;
};

TEST_F(DataRulesTest, TheShippedDataPasses) {
    CheckGameData();
    CheckLevels();
}

TEST_F(DataRulesTest, ASpoiledTableFailsWithItsFileLineAndField) {
    struct Case {
        std::string file;
        std::string sound;
        std::string spoiled;
        std::string field;
        /// For a fault that is told at the start of the list that it spoils.
        std::string toldAt;
    };
    const std::string items = "core/tables/items.json";
    const std::string heroes = "core/tables/heroes.json";
    const std::string forge = "core/tables/forge.json";
    const std::string loot = "core/tables/DataItemDrop.json";
    // Some spoiled texts rely on what follows them in the file: `[0, ` makes a list one entry
    // longer, and a `-` lands right before a number. The twin's toldAt spans a line break with its
    // indentation, so it depends on the layout of heroes.json; the line counted is the one that
    // holds "skills".
    const Case cases[] = {
        {items, R"("id": 102,)", R"("id": 2001,)", "id"},
        {items, R"("id": 102,)", R"("id": 0,)", "id"},
        {items, R"("id": 1001,)", R"("id": 1099,)", "sets", R"("sets")"},
        {items, R"("WeaponHammer")", R"("WeaponSwood")", "typeItem"},
        {items, "Sunspire Glaive", "Kingly Glaive", "nameItem"},
        {items, "bows/icon3", "bows/icon2", "icon"},
        {items, R"("idEffect": 5)", R"("idEffect": 6)", "idEffect"},
        {items, R"("id": 0,)", R"("id": 6,)", "id"},
        {items, R"("type": "ticket")", R"("type": "gem")", "icons", R"("icons")"},
        {items, R"("id": 3, "nameItem")", R"("id": 4, "nameItem")", "id"},
        {"core/tables/upgrades.json", R"("ratioRate": [)", R"("ratioRate": [0, )", "ratioRate"},
        {forge, R"("ratiohp": [)", R"("ratiohp": [1, )", "ratiohp"},
        {forge, R"("stoneNeed": [)", R"("stoneNeed": [-)", "stoneNeed"},
        {forge, "1100, 1600]", "1100]", "coinNeed"},
        {loot, R"("levels": [)", R"("levels": [{"coin": [1, 1, 1], "stone": [1, 1, 1]},)",
         "levels"},
        {loot, "100, 100]", "100, 99]", "listIdItem"},
        {heroes, R"("typeName": 4)", R"("typeName": 3)", "skills", R"("skills")"},
        {heroes, R"("typeName": 2)", R"("typeName": 1)", "typeName"},
        // Kaelen loses his twin, which is told where his list of skills begins.
        {heroes, R"("typeName": 5, "mName": "Storm Twin")",
         R"("typeName": 3, "mName": "Storm Twin")", "skills", R"("skills": [
        { "typeName": 1, "mName": "Storm Drake")"},
        {heroes, R"("skin8"])", R"("skin8", "skin9"])", "skins"},
        {heroes, R"("normalAttacks": [)", R"("normalAttacks": [{},)", "normalAttacks"},
        {heroes, R"("time": )", R"("time": -)", "time"},
        {heroes, "DataHero2", "DataHero1", "fileDataHero"},
        {"core/tables/DataPet.json", R"("exp": )", R"("exp": -)", "exp"},
        {"Data/DataCoin.json", R"("gem")", R"("gems")", "gems"},
        {"Data/DataItem.json", R"("id2":1,)", R"("id2":77,)", "id2"},
        {"Data/DataItem.json", R"("level":1)", R"("level":8)", "listData"},
        {"Data/DataMap.json", R"({"id":1})", R"({"id":1,"status":1})", "status"},
        {"Data/DataMap.json", R"({"id":1},)", "", "listLevel"},
        {"Data/DataHero1.json", R"("isUnlock":true)", R"("isUnlock":false)", "isUnlock"},
        {"Data/DataHero4.json", R"("currentLevel":0)", R"("currentLevel":"0")", "currentLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoiled);
        std::string text = Resources::Read(c.file).value();
        const size_t at = text.find(c.sound);
        // Stops when a table no longer holds the text, since replace would throw on npos.
        ASSERT_NE(at, std::string::npos);
        const size_t toldAt = c.toldAt.empty() ? at : text.find(c.toldAt);
        const auto line = 1 + std::ranges::count(text.substr(0, toldAt), '\n');
        text.replace(at, c.sound.size(), c.spoiled);
        EXPECT_THAT(ErrorsWith(c.file, text, CheckGameData),
                    HasSubstr(fmt::format("assets/{}:{}: {}: ", c.file, line, c.field)));
    }
}

TEST_F(DataRulesTest, AWaveThatCannotEndFailsWithItsFileLineAndField) {
    const std::string four = R"({"enemyType":1,"count":4,"EnemyLevels":[1]})";
    const std::string boss = R"({"enemyType":1000,"isBoss":true,"count":1,"EnemyLevels":[1]})";
    struct Case {
        std::string wave;
        std::string entries;
        /// Empty for a sound level.
        std::string fault;
        int number = 110;
    };
    const Case cases[] = {
        {R"("StartPercent":3.9,"StepPercent":3,)", four, ""},
        {R"("StartPercent":9,)", four + "," + boss, ""},
        {R"("StartPercent":2.9,"StepPercent":3,)", four, "2: StepPercent"},
        {R"("StartPercent":3,"StepPercent":1.5,)", four, "2: StepPercent"},
        {R"("StartPercent":4,"StepPercent":2,)", four, "2: StartPercent"},
        {"", "", "2: listEnemy"},
        {"", R"({"enemyType":16,"count":1,"EnemyLevels":[1]})", "3: enemyType"},
        {"", R"({"enemyType":1,"count":0,"EnemyLevels":[1]})", "3: count"},
        {"", R"({"enemyType":1,"count":1,"EnemyLevels":[]})", "3: EnemyLevels"},
        {"", R"({"enemyType":1,"isBoss":true,"count":1,"EnemyLevels":[1]})", "3: isBoss"},
        {"", boss + ",\n" + boss, "4: isBoss"},
        {R"("StartPercent":3,"StepPercent":3,)", four + "," + boss, "3: isBoss"},
        {"", boss, "3: isBoss", 111},
    };
    for (const Case& c : cases) {
        const std::string file = fmt::format("Data/level{}.json", c.number);
        const std::string text =
            "{\"listTurn\":[\n{" + c.wave + "\"listEnemy\":[\n" + c.entries + "]}]}";
        SCOPED_TRACE(text);
        const std::string errors = ErrorsWith(file, text, CheckLevels);
        if (c.fault.empty()) {
            // A sound level must log nothing at all, while a faulty one may log more than the
            // error looked for.
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_THAT(errors, HasSubstr(fmt::format("assets/{}:{}: ", file, c.fault)));
        }
    }
}

// Both entries carry "level":5 and neither result uses it: the first takes 12, the head of
// EnemyLevels, and the second has no such list and falls back to 1.
TEST(LevelInfoTest, AnEntryTakesItsFirstEnemyLevelOrLevelOne) {
    const auto wave =
        FromJson<TurnInfo>(R"({"listEnemy":[{"level":5,"EnemyLevels":[12,30]},{"level":5}]})");
    EXPECT_EQ(wave.value().listEnemy.at(0).EnemyLevel(), 12);
    EXPECT_EQ(wave.value().listEnemy.at(1).EnemyLevel(), 1);
}

TEST(LevelInfoTest, TheTextKeepsTheFieldNamesTheirCaseAndOrder) {
    // Compared below as a whole string, so it has to follow the writer's form: no spaces, false
    // and 0 written out, 2.0 with its decimal.
    const std::string text =
        R"({"level":3,"listTurn":[{"Name":"first","listEnemy":[)"
        R"({"IsMiniBoss":true,"isBoss":false,"enemyType":4,"posType":1,"level":9,"count":2,"EnemyLevels":[12,30]},)"
        R"({"IsMiniBoss":false,"isBoss":true,"enemyType":4000,"posType":0,"level":0,"count":1,"EnemyLevels":[5]}],)"
        R"("StartPercent":7.9,"StepPercent":2.0}]})";
    const LevelInfo level = FromJson<LevelInfo>(text).value();
    EXPECT_EQ(ToJson(level), text);
    const TurnInfo& wave = level.listTurn.at(0);
    // Adds up the counts, 2 + 1, and not the entries, of which there are two.
    EXPECT_EQ(wave.CountTotalEnemy(), 3);
    EXPECT_EQ(wave.listEnemy[1].enemyType, EnemyType::boss4);
    EXPECT_EQ(wave.StartPercent, 7.9f);

    // Held by value, because the parsed wave is a temporary that is gone after this statement. The
    // unknown "colour" is passed over.
    const EnemyInfo plain =
        FromJson<TurnInfo>(
            R"({"listEnemy":[{"enemyType":2,"count":4,"colour":"red","EnemyLevels":[7]}]})")
            .value()
            .listEnemy.at(0);
    EXPECT_FALSE(plain.IsMiniBoss);
    EXPECT_FALSE(plain.isBoss);
    EXPECT_EQ(plain.enemyType, EnemyType::enemy2);
    EXPECT_EQ(plain.count, 4);
    EXPECT_EQ(FromJson<TurnInfo>(R"({"StepPercent":0})").value().Name, "");
}

}  // namespace

}  // namespace korvel
