/*
 * Gives tests a field without waves and decides when enemies act, get hurt and die. OpenField
 * stands the hero at x = 0, and enemies are then placed relative to the hero. The waiting helpers
 * hand AdvanceUntil a lambda that is run between frames, and some of these lambdas also change the
 * fight while they wait.
 */
#include "support/EnemyTest.h"

namespace korvel {

void EnemyTest::OpenField(const BattleShortcut& battle) {
    StartBattle(battle);
    DisarmCheckpoint();
    Hero().node().position.x = 0;
}

EnemyControl& EnemyTest::SpawnReady(EnemyType kind, float distance, bool isMiniboss, int level) {
    EnemyInfo entry{.enemyType = kind, .EnemyLevels = {level}};
    entry.IsMiniBoss = isMiniboss;
    EnemyControl& enemy = *Ref(Director().SpawnEnemy(entry));
    // Held still while it appears, so that it cannot leave its place or attack early. Its position
    // is set last, from where the hero stands by then.
    enemy.cantMove = true;
    EXPECT_TRUE(AdvanceUntil([&] { return enemy.canStart; }, 2)) << "it never appeared";
    enemy.cantMove = false;
    enemy.node().position.x = Hero().node().position.x + distance;
    return enemy;
}

EnemyControl& EnemyTest::SpawnDummy(float distance, float hp) {
    EnemyControl& enemy = SpawnReady(EnemyType::enemy1, distance);
    enemy.cantMove = true;
    enemy.hp = enemy.currentHP = hp;
    return enemy;
}

void EnemyTest::Strike(EnemyControl& enemy, DamageAttack hit) {
    hit.canHurt = true;
    hit.characterController = Hero();
    enemy.TakeDamage(hit);
}

bool EnemyTest::Kill(EnemyControl& enemy) {
    return AdvanceUntil(
        [&] {
            // Runs once a frame for up to 30 seconds, so a dodged blow is followed by another. The
            // hero is healed each time, to outlive the enemies' own attacks.
            Hero().currentHP = Hero().hp;
            Strike(enemy, {.damage = enemy.hp, .isSkill = true});
            return !enemy.IsAlive();
        },
        30);
}

bool EnemyTest::KillAll() {
    constexpr int mostKills = 50;
    for (int kills = 0; kills < mostKills; ++kills) {
        // Three seconds without a living enemy count as the end. The cap on kills makes a field
        // that never empties return false instead of looping for good.
        if (!AdvanceUntil([] { return !LivingEnemies().empty(); }, 3)) return true;
        if (!Kill(*LivingEnemies().front())) return false;
    }
    return false;
}

bool EnemyTest::AwaitRecycled(EnemyControl& enemy) {
    return AdvanceUntil([&] { return !enemy.IsLive(); }, 10);
}

std::map<std::string, float> EnemyTest::DamageByClip(EnemyControl& enemy, float seconds) {
    std::map<std::string, float> damage;
    PlayerControl& hero = Hero();
    hero.hp = hero.currentHP = 100'000;
    AdvanceUntil(
        [&] {
            // The loss since the last check goes to the clip playing now, and then the health is
            // refilled: a drop from 100000 to 99970 adds 30. Returning false keeps the fight going
            // for the full time.
            if (hero.currentHP < hero.hp)
                damage[enemy.CurrentAnimation()] += hero.hp - hero.currentHP;
            hero.currentHP = hero.hp;
            return false;
        },
        seconds);
    return damage;
}

void EnemyTest::RecordReports() {
    const std::pair<EventID, const char*> events[] = {{EventID::Quest, "Quest"},
                                                      {EventID::DailyQuest, "DailyQuest"},
                                                      {EventID::SpawnWave, "SpawnWave"},
                                                      {EventID::KillEnemyBoss2, "KillEnemyBoss2"}};
    for (const auto& [id, name] : events) {
        EventDispatcher::RegisterListener(id, Hub(),
                                          [this, text = name] { reports.emplace_back(text); });
    }
    // Registered apart from the others because this event carries a float, which is kept in
    // `reportedExp`.
    EventDispatcher::RegisterListener<float>(EventID::LevelUp, Hub(), [this](float exp) {
        reports.emplace_back("LevelUp");
        reportedExp = exp;
    });
}

float EnemyTest::DistanceToHero(const EnemyControl& enemy) {
    return std::abs(enemy.node().position.x - Hero().node().position.x);
}

}  // namespace korvel
