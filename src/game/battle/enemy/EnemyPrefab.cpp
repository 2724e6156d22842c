/*
 * Answers which template and which icon belong to an enemy kind, from rows that are filled in
 * through Fields. Both getters go through Find, a linear search, and each deals with its null in
 * its own way.
 */
#include "game/battle/enemy/EnemyPrefab.h"

#include <algorithm>

namespace korvel {

REGISTER_COMPONENT(EnemyPrefab);

void DictionaryEnemy::Fields(FieldVisitor& field) {
    field("typeEnemy", typeEnemy);
    field("prefab", prefab);
    field("prefabMiniboss", prefabMiniboss);
    field("icon", icon);
}

std::string EnemyPrefab::Problem() const {
    return listEnemy.empty() ? "the catalogue lists no enemy" : "";
}

// The pointer leads into listEnemy itself, so it must not be kept across a change to that vector.
const DictionaryEnemy* EnemyPrefab::Find(EnemyType typeEnemy) const {
    const auto row = std::ranges::find(listEnemy, typeEnemy, &DictionaryEnemy::typeEnemy);
    return row == listEnemy.end() ? nullptr : &*row;
}

Template EnemyPrefab::GetEnemy(EnemyType typeEnemy, bool isMiniboss) const {
    const DictionaryEnemy* row = Find(typeEnemy);
    if (!row) return {};
    return isMiniboss && row->prefabMiniboss ? row->prefabMiniboss : row->prefab;
}

Picture EnemyPrefab::GetIconEnemy(EnemyType typeEnemy) const {
    if (const DictionaryEnemy* row = Find(typeEnemy)) return row->icon;
    return listEnemy.empty() ? Picture() : listEnemy.front().icon;
}

}  // namespace korvel
