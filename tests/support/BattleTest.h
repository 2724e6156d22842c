#pragma once

#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/devtools/BattleShortcut.h"
#include "support/GameTest.h"

namespace korvel {

/// The real battle scene. Until the hero walks on to the checkpoint, the field stays empty.
class BattleTest : public GameTest {
protected:
    /// Returns once the hero can be played: `StartBattle({.level = 2, .heroLevel = 30})`.
    void StartBattle(const BattleShortcut& battle = {});
    /// Returns once the new hero can be played.
    void Restart();
    /// Keeps the waves away wherever the hero goes. Both walls are up.
    void DisarmCheckpoint();

    static GameManager& Hub() { return *GameManager::Ins; }
    static SpawnManager& Director() { return *Hub().spawnManager; }
    static PlayerControl& Hero() { return *Director().playerControl; }

    /// An enemy that has just begun to appear, this far to the right of the hero.
    static EnemyControl& Spawn(EnemyType kind, float distance = 3, int level = 1);

    /// Holds one of the named buttons down, for a frame at least, and lets go.
    void Press(std::string_view button, float seconds = 0);

private:
    void AwaitHero();
};

}  // namespace korvel
