/*
 * Puts tests into a loaded battle and moves it on frame by frame.
 */
#include "support/BattleTest.h"

#include "engine/input/Input.h"
#include "game/battle/waves/Checkpoint.h"

namespace korvel {

void BattleTest::StartBattle(const BattleShortcut& battle) {
    LoadBattle(battle);
    AwaitHero();
}

void BattleTest::Restart() {
    RestartBattle();
    AwaitHero();
}

void BattleTest::AwaitHero() {
    // Gives the hero ten seconds; a failed assertion leaves only this method, and the caller runs
    // on.
    ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10)) << "the hero never appeared";
}

void BattleTest::DisarmCheckpoint() {
    Checkpoint& checkpoint = *Scene::Find<Checkpoint>();
    checkpoint.CloseLeft();
    checkpoint.node().Find("RightWall")->SetActive(true);
}

EnemyControl& BattleTest::Spawn(EnemyType kind, float distance, int level) {
    EnemyControl& enemy = *Ref(SpawnExtraEnemy(kind, level));
    enemy.node().position.x = Hero().node().position.x + distance;
    return enemy;
}

void BattleTest::Press(std::string_view button, float seconds) {
    Input::Press(button);
    // A whole frame passes before the release, so the game sees the button held even when
    // `seconds` is 0.
    Step();
    Advance(seconds);
    Input::Release(button);
    Step();
}

}  // namespace korvel
