#pragma once

#include <optional>
#include <vector>

#include "game/core/BattleTypes.h"
#include "game/core/heroes/HeroType.h"
#include "game/core/heroes/TypePet.h"
#include "game/core/levels/EnemyType.h"

namespace korvel {

class EnemyControl;

/// A battle to go straight into, past the tutorials and the menus. Levels count from 1.
struct BattleShortcut {
    ModeGame mode = ModeGame::Campaign;
    HeroType hero = HeroType::Player1;
    /// The campaign's level, or the wave that a survival run starts at: past the first, it goes in
    /// as a tournament continuation and overwrites the saved best wave.
    int level = 1;
    /// Without one the hero keeps the level that is saved.
    std::optional<int> heroLevel{};
    /// Makes up the arena's match: a hero with the player's stats, every skill and a full combo.
    std::optional<HeroType> opponent{};
};

/// Marks the tutorials as seen, unlocks the hero, and loads the battle at the end of the frame.
void LoadBattle(const BattleShortcut& battle);
/// The battle is loaded and its hero has appeared.
bool IsBattlePlayable();

/// Cleans the field and starts the battle again, as the restart buttons do.
void RestartBattle();

/// Equips a pet in mid-battle and lets its gauge fill up.
void ChargePet(TypePet pet);

/// Brings in one more enemy beside the hero. None if the catalogue lacks its kind.
EnemyControl* SpawnExtraEnemy(EnemyType kind, int level, bool isMiniBoss = false);
std::vector<EnemyControl*> LivingEnemies();

}  // namespace korvel
