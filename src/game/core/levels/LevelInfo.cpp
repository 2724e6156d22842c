/*
 * Maps level files onto levels, waves and enemy entries.
 */
#include "game/core/levels/LevelInfo.h"

namespace korvel {

void EnemyInfo::Fields(FieldVisitor& field) {
    field("IsMiniBoss", IsMiniBoss);
    field("isBoss", isBoss);
    field("enemyType", enemyType);
    field("posType", posType);
    field("level", level);
    field("count", count);
    field("EnemyLevels", EnemyLevels);
}

// `LevelChecker` reads waves and levels by its own field lists, so a field added here is needed
// there too.
void TurnInfo::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("listEnemy", listEnemy);
    field("StartPercent", StartPercent);
    field("StepPercent", StepPercent);
}

// Adds up counts, not entries: entries of 3 and 4 enemies give 7.
int TurnInfo::CountTotalEnemy() const {
    int total = 0;
    for (const EnemyInfo& entry : listEnemy) total += entry.count;
    return total;
}

void LevelInfo::Fields(FieldVisitor& field) {
    field("level", level);
    field("listTurn", listTurn);
}

}  // namespace korvel
