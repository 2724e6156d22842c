#pragma once

#include <map>

#include "support/BattleTest.h"

namespace korvel {

/// A battle with no waves, in which a hero who stands still faces the enemies that a test brings.
class EnemyTest : public BattleTest {
protected:
    void SetUp() override { OpenField(); }
    void OpenField(const BattleShortcut& battle = {});

    /// An enemy of the wave that has finished appearing, this far to the right of the hero.
    EnemyControl& SpawnReady(EnemyType kind, float distance = 3, bool isMiniboss = false,
                             int level = 1);
    /// The same, but it never runs or attacks, and has this much health.
    EnemyControl& SpawnDummy(float distance = 3, float hp = 1000);

    /// A hit from the hero, with the effects that `hit` names.
    static void Strike(EnemyControl& enemy, DamageAttack hit);
    /// Strikes until it is dead, however it dodges. Says whether it died.
    bool Kill(EnemyControl& enemy);
    /// Kills whatever is on the field or comes out of it. Says whether that came to an end.
    bool KillAll();
    /// Says whether its corpse went back to the pool.
    bool AwaitRecycled(EnemyControl& enemy);

    /// Lets the enemy have its way with the hero, who cannot die of it. Gives the health that was
    /// lost during each of the enemy's clips.
    std::map<std::string, float> DamageByClip(EnemyControl& enemy, float seconds);

    /// Takes the place of those that listen for kills, and notes the events' names in `reports`.
    void RecordReports();

    static float DistanceToHero(const EnemyControl& enemy);

    std::vector<std::string> reports;
    float reportedExp = 0;
};

}  // namespace korvel
