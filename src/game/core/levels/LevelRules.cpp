/*
 * Checks the level files for mistakes that would keep a battle from ending or break its rules.
 * `CheckLevels`, registered as a content rule, gives each file a `LevelChecker`, which reads
 * level, waves and entries from the outside in and tests each part once its values are known.
 */
#include "game/core/levels/LevelRules.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Resources.h"
#include "engine/io/Table.h"
#include "game/core/levels/LevelInfo.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

namespace {

const ContentRule levelsCanEnd(CheckLevels);

// Needs a fresh instance for each file, because `bosses` adds up over all waves of a level.
class LevelChecker {
public:
    LevelChecker(FieldVisitor& field, int number) : field(field), number(number) {}

    void Check() {
        LevelInfo level;
        field("level", level.level);
        ReadRows(field, "listTurn", std::nullopt,
                 [&](size_t) { level.listTurn.push_back(CheckWave()); });
        Require(field, "listTurn", !level.listTurn.empty(), "a level needs a wave");
    }

private:
    TurnInfo CheckWave() {
        TurnInfo wave;
        field("Name", wave.Name);
        // Both numbers must be read before the enemies, since `CheckBoss` looks at the wave's
        // `StepPercent` while the entries are being read.
        field("StartPercent", wave.StartPercent);
        field("StepPercent", wave.StepPercent);
        ReadRows(field, "listEnemy", std::nullopt,
                 [&](size_t) { wave.listEnemy.push_back(CheckEntry(wave)); });
        Require(field, "listEnemy", !wave.listEnemy.empty(), "a wave without enemies never ends");
        // Runs after the entries are in, as it needs their total. With a step of 0 there is no
        // second part to check.
        if (wave.StepPercent != 0) CheckParts(wave);
        return wave;
    }

    // A start of 5, a step of 3 and 8 enemies pass: 5 come first, and 3 deaths bring the other 3.
    // A step of 6 fails, because 5 enemies cannot die 6 times and the second part would never
    // come.
    void CheckParts(const TurnInfo& wave) {
        const float firstPart = std::trunc(wave.StartPercent);
        const float deaths = wave.StepPercent;
        Require(field, "StepPercent", deaths > 0 && deaths == std::trunc(deaths),
                "must be a whole number of deaths");
        Require(field, "StepPercent", deaths <= firstPart,
                "the first part has too few enemies for so many deaths");
        Require(field, "StartPercent", firstPart < static_cast<float>(wave.CountTotalEnemy()),
                "leaves nobody for the second part");
    }

    EnemyInfo CheckEntry(const TurnInfo& wave) {
        EnemyInfo entry;
        entry.Fields(field);
        // No kind has the value 0, so an entry still holding it was given none.
        Require(field, "enemyType", entry.enemyType != EnemyType{}, "the entry needs a kind");
        Require(field, "count", entry.count > 0, "must be above 0");
        Require(field, "EnemyLevels", !entry.EnemyLevels.empty(), "the enemies need a level");
        // Compares both ways: a boss without the flag fails, and so does an ordinary enemy with
        // it.
        Require(field, "isBoss", entry.isBoss == (entry.enemyType >= EnemyType::boss1),
                "is for the five bosses, and each of them needs it");
        if (entry.isBoss) CheckBoss(entry, wave);
        return entry;
    }

    void CheckBoss(const EnemyInfo& entry, const TurnInfo& wave) {
        // Adds the count rather than 1, so a single entry with two bosses fails as well.
        bosses += entry.count;
        Require(field, "isBoss", bosses <= 1, "only one boss enters a battle");
        Require(field, "isBoss", wave.StepPercent == 0,
                "a boss cannot be shared between a wave's two parts");
        Require(field, "isBoss", number % levelsPerStage == 0,
                "survival plays this level too, so a boss must end a stage");
    }

    FieldVisitor& field;
    int number;
    int bosses = 0;
};

}  // namespace

void CheckLevels() {
    constexpr std::string_view prefix = "Data/level";
    constexpr std::string_view ending = ".json";
    for (const std::string& file : Resources::List(ending)) {
        if (!file.starts_with(prefix)) continue;
        // For "Data/level12.json" the name becomes "Data/level12" and the number 12.
        const std::string name = file.substr(0, file.size() - ending.size());
        const int number = ParseNumber<int>(name.substr(prefix.size())).value_or(0);
        ReadTable(name, [&](FieldVisitor& field) { LevelChecker(field, number).Check(); });
    }
}

}  // namespace korvel
