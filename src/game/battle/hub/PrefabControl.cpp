/*
 * Links the battle's shared templates to the names under which the scene's data supplies them.
 */
#include "game/battle/hub/PrefabControl.h"

namespace korvel {

REGISTER_COMPONENT(PrefabControl);

// Each name has to match the data, odd spellings included, so renaming a member must not change
// its string.
void PrefabControl::Fields(FieldVisitor& field) {
    field("itemCoin", itemCoin);
    field("itemDamage", itemDamage);
    field("itemShield", itemShield);
    field("itemHP", itemHP);
    field("itemArena", itemArena);
    field("posPlayer", posPlayer);
    field("effectDark", effectDark);
    field("explodePlayer", explodePlayer);
    field("ememyBlood", ememyBlood);
    field("efectSpawnEnemy", efectSpawnEnemy);
    field("efectSpawnEnemyInAir", efectSpawnEnemyInAir);
    field("effectCoin", effectCoin);
    field("txtBuff", txtBuff);
    field("txtShock", txtShock);
}

}  // namespace korvel
