#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// The templates that the whole battle shares. They are spawned through the `ObjectPool`.
class PrefabControl : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Pickups
    Template itemCoin;
    Template itemDamage;
    Template itemShield;
    Template itemHP;
    std::vector<Template> itemArena;

    // Effects
    /// The marker under the arena opponent's feet.
    Template posPlayer;
    Template effectDark;
    /// The burst of a hero's projectile.
    Template explodePlayer;
    Template ememyBlood;
    /// An enemy's arrival, on the ground and above it. See `SpawnManager::ShowArrival`.
    Template efectSpawnEnemy;
    Template efectSpawnEnemyInAir;
    /// A pickup being collected.
    Template effectCoin;

    // Floating texts
    Template txtBuff;
    Template txtShock;
};

}  // namespace korvel
