#include "engine/animation/AnimatedFigure.h"
#include "engine/render/Sprite.h"
#include "game/battle/hub/BattleHud.h"
#include "game/core/progress/MapControl.h"
#include "game/enemies/EnemyCloseFight.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

using Texts = std::vector<std::string>;

const Template grunt{"enemies/grunt/Grunt"};

/// Opens up what only kinds may call.
class OpenEnemy : public EnemyCloseFight {
public:
    using EnemyControl::LivingSummons;
    using EnemyControl::StartMove;
    using EnemyControl::Summon;
};

REGISTER_COMPONENT(OpenEnemy);

class EnemyControlTest : public EnemyTest {
protected:
    /// A rooted grunt, three to the right of the hero, with some fields of its template changed.
    OpenEnemy& SpawnVariant(const std::string& fields = "") {
        const Template variant = Define("variant" + std::to_string(++variants),
                                        R"(<node name="Variant" use="enemies/grunt/Grunt">
                                             <OpenEnemy extends="EnemyCloseFight" )" +
                                            fields + "/></node>");
        auto& enemy = ObjectPool::Spawn<OpenEnemy>(variant, Hero().node().position + Vec2(3, 0));
        enemy.Init(7, EnemyType::enemy1, 0, 1000);
        enemy.cantMove = true;
        Advance(0.7f);
        return enemy;
    }

    int variants = 0;
};

TEST_F(EnemyControlTest, StatsFollowTheLevelUnlessGivenAndSurvivalRaisesThem) {
    EnemyControl& enemy = Spawn(EnemyType::enemy1);
    const float firstHp = enemy.hp;
    const float firstAttack = enemy.attack;

    enemy.Init(3, EnemyType::enemy1);
    EXPECT_NEAR(enemy.currentHP, firstHp * 1.05f * 1.05f, 0.01f);
    EXPECT_NEAR(enemy.attack, firstAttack * 1.1f * 1.1f, 0.01f);

    Director().survivalTier.ratioDamageSurvival = 20;
    enemy.Init(3, EnemyType::enemy1, 10, 100);
    EXPECT_EQ(enemy.currentHP, 100);
    MapControl::Ins->modeGame = ModeGame::Servival;
    enemy.Init(3, EnemyType::enemy1, 10, 100);
    EXPECT_EQ(enemy.currentHP, 120);
    EXPECT_EQ(enemy.attack, 12);
}

TEST_F(EnemyControlTest, ItNeitherMovesNorIsHurtWhileAppearingAndThenRunsAtItsOwnSpeed) {
    for (const double rate : {30, 144}) {
        fps = rate;
        EnemyControl& enemy = Spawn(EnemyType::enemy1, -8);
        Advance(0.5f);
        Strike(enemy, {.damage = 5});
        EXPECT_EQ(enemy.currentHP, enemy.hp);
        EXPECT_NEAR(DistanceToHero(enemy), 8, 0.01f);

        Advance(1.1f);
        EXPECT_TRUE(enemy.IsFlipChar());
        // 1.2 times its speed of 2, give or take a fifth.
        EXPECT_NEAR(DistanceToHero(enemy), 8 - 2.4f, 0.55f);
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(EnemyControlTest, AMoveEventLungesTheWayItFacesUntilTheEndEvent) {
    for (const bool right : {false, true}) {
        OpenEnemy& enemy =
            SpawnVariant(R"(eventAtt1="" eventAtt2="" eventMove="start" eventMoveEnd="end")");
        enemy.FlipCharacter(right);
        enemy.StartMove("attack");
        ASSERT_TRUE(AdvanceUntil([&] { return !enemy.isAttacking; }, 2));
        EXPECT_NEAR(DistanceToHero(enemy), right ? 3.8f : 2.2f, 0.35f);
    }
}

TEST_F(EnemyControlTest, AHitBringsOneReaction) {
    const struct {
        const char* fields;
        DamageAttack hit;
        const char* clip;
        float slide;
    } cases[] = {
        {"", {}, "hit", 0},
        {R"(throwOut="2")", {.isFall = true, .isPushBack = true}, "fall", 2},
        {R"(velocityPush="3")", {.isPushBack = true}, "idle", 3},
        {R"(isCanFall="false")", {.isFall = true, .isPushBack = true}, "idle", 0},
        {R"(isBoss="true")", {.isFall = true}, "fall", 0},
        {R"(isFly="true")", {.isPushBack = true}, "idle", 0},
        {R"(notTakeHit="true")", {.isFall = true, .isShock = true, .timeShock = 1}, "idle", 0},
    };
    for (auto [fields, hit, clip, slide] : cases) {
        SCOPED_TRACE(fields);
        EnemyControl& enemy = SpawnVariant(fields);
        hit.damage = 10;
        Strike(enemy, hit);
        EXPECT_GT(enemy.ani->look.flash, 0);
        Advance(0.25f);
        EXPECT_EQ(enemy.ani->look.flash, 0);
        EXPECT_EQ(enemy.currentHP, 990);
        EXPECT_EQ(enemy.CurrentAnimation(), clip);
        EXPECT_NEAR(DistanceToHero(enemy), 3 + slide, 0.02f);
        EXPECT_FALSE(enemy.isShocked);
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(EnemyControlTest, OnTheGroundItIsOutOfReachAndHarmless) {
    EnemyControl& enemy = SpawnDummy();
    Node& hitBox = *enemy.node().Find("HitBox");
    hitBox.SetActive(true);
    Strike(enemy, {.damage = 10, .isFall = true});
    EXPECT_FALSE(hitBox.IsActive());

    Advance(1.2f);
    const int combo = Hub().uiGamePlay->CountComboHit();
    Strike(enemy, {.damage = 10});
    EXPECT_EQ(enemy.currentHP, 990);
    EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), combo);

    Advance(0.2f);
    Strike(enemy, {.damage = 10});
    Strike(enemy, {.damage = 10, .isSkill = true});
    EXPECT_EQ(enemy.currentHP, 970);
    EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), combo + 1);
}

TEST_F(EnemyControlTest, AHitReactionThatIsReplacedDoesNotFreezeIt) {
    for (const bool byKnockDown : {true, false}) {
        OpenEnemy& enemy = SpawnVariant();
        enemy.cantMove = false;
        Strike(enemy, {.damage = 1});
        Step(3);
        byKnockDown ? Strike(enemy, {.isFall = true}) : enemy.StartMove("attack");
        EXPECT_TRUE(AdvanceUntil([&] { return enemy.CurrentAnimation() == "run"; }, 3));
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(EnemyControlTest, AStunHoldsItAndIsUsedUpUnlessItCannotBeStunned) {
    const DamageAttack stun{.damage = 1, .isShock = true, .timeShock = 1.5f};
    Hero().isShock = true;
    EnemyControl& immune = SpawnVariant(R"(effectStun="")");
    Strike(immune, stun);
    EXPECT_FALSE(immune.isShocked);
    EXPECT_TRUE(Hero().isShock);

    EnemyControl& enemy = SpawnReady(EnemyType::enemy1, 6);
    Strike(enemy, stun);
    EXPECT_FALSE(Hero().isShock);
    Advance(1.4f);
    EXPECT_TRUE(enemy.node().Find("Stunned")->IsActive());
    EXPECT_NEAR(DistanceToHero(enemy), 6, 0.01f);
    Advance(0.5f);
    EXPECT_FALSE(enemy.node().Find("Stunned")->IsActive());
    EXPECT_LT(DistanceToHero(enemy), 5.8f);
}

TEST_F(EnemyControlTest, TheHeroStealsLifeByTheHitAndByTheBooster) {
    EnemyControl& enemy = SpawnDummy();
    Hero().currentHP = 100;
    Strike(enemy, {.damage = 100, .isAddBlood = true});
    EXPECT_EQ(Hero().currentHP, 140);
    Hero().perks.usingBleedEffect = true;
    Strike(enemy, {.damage = 100, .isAddBlood = true});
    EXPECT_EQ(Hero().currentHP, 190);
}

TEST_F(EnemyControlTest, TheBarShowsAfterAHitAndReadsTheSameWayInEveryLife) {
    EnemyControl& enemy = SpawnDummy();
    const Sprite& fill = *enemy.node().Find("HealthBar/Fill")->Get<Sprite>();
    const auto isMirrored = [&] { return fill.node().WorldTransform().Determinant() < 0; };
    Strike(enemy, {.damage = 0});
    EXPECT_FALSE(fill.IsLive());

    Strike(enemy, {.damage = 250});
    Advance(1.5f);
    Strike(enemy, {.damage = 250});
    Advance(1.5f);
    EXPECT_TRUE(fill.IsLive());
    EXPECT_EQ(fill.fill, 0.5f);
    Advance(0.6f);
    EXPECT_FALSE(fill.IsLive());

    enemy.FlipCharacter(true);
    EXPECT_FALSE(isMirrored());
    ObjectPool::Recycle(enemy);
    ASSERT_EQ(&Spawn(EnemyType::enemy1), &enemy);
    EXPECT_FALSE(isMirrored());
}

TEST_F(EnemyControlTest, ABuffRaisesNormalHitsUntilTheFirstTimerEnds) {
    EnemyControl& enemy = SpawnVariant(R"(attackStart="20")");
    enemy.BuffDamage(2, 50);
    Advance(1);
    enemy.BuffDamage(2, 150);
    EXPECT_FLOAT_EQ(enemy.GetDamageAttack(0).damage, enemy.attack + 30);
    Advance(1.1f);
    EXPECT_EQ(enemy.GetDamageAttack(0).damage, enemy.attack);
}

TEST_F(EnemyControlTest, ABuffOnACrowdShowsItsWordsOnceOverIt) {
    const Template words{"frontend/battle/texts/BuffText"};
    std::vector<EnemyControl*> crowd;
    for (const float x : {0.0f, 0.4f, 0.8f, 6.0f}) {
        crowd.push_back(&SpawnVariant(R"(attackStart="20")"));
        crowd.back()->node().position.x += x;
    }
    for (EnemyControl* enemy : crowd) enemy->BuffDamage(2, 50);
    EXPECT_EQ(ObjectPool::CountSpawned(words), 2) << "one over the three together, one far off";
    for (EnemyControl* enemy : crowd)
        EXPECT_FLOAT_EQ(enemy->GetDamageAttack(0).damage, enemy->attack + 10);

    Advance(2.1f);
    crowd[1]->BuffDamage(2, 50);
    EXPECT_EQ(ObjectPool::CountSpawned(words), 1) << "the words that rose and went leave room";
}

TEST_F(EnemyControlTest, ADeathIsReportedOnceAndInOrderAndTheCorpseIsFlungBack) {
    EnemyControl& enemy =
        SpawnVariant(R"(exp="100" scoreTournament="2.7" typeEventWhenDie="KillEnemyBoss2")");
    MapControl::Ins->stage = 4;
    RecordReports();
    enemy.completeWhenDie = [this] { reports.emplace_back("callback"); };
    const int score = Hero().score;

    Strike(enemy, {.damage = 1000});
    Strike(enemy, {.damage = 1000});
    enemy.PostEvent();
    EXPECT_EQ(reports, (Texts{"Quest", "DailyQuest", "LevelUp", "callback", "SpawnWave"}));
    EXPECT_EQ(reportedExp, 107);
    EXPECT_EQ(Hero().score, score + 3);
    EXPECT_EQ(Hero().countEnemy, 1);

    reports.clear();
    ASSERT_TRUE(AdvanceUntil([&] { return !reports.empty(); }, 2));
    EXPECT_GT(DistanceToHero(enemy), 3.3f);
    Advance(1.4f);
    EXPECT_TRUE(enemy.IsLive());
    Advance(0.25f);
    EXPECT_FALSE(enemy.IsLive());
    EXPECT_EQ(reports, Texts{"KillEnemyBoss2"});
}

TEST_F(EnemyControlTest, WithoutADeathEventTheEndOfTheClipEndsIt) {
    EnemyControl& enemy = SpawnVariant(R"(eventDie="")");
    Strike(enemy, {.damage = 1000});
    EXPECT_TRUE(AwaitRecycled(enemy));
}

TEST_F(EnemyControlTest, ARemovedEnemyIsReportedOnceAndNeverFromThePool) {
    EnemyControl& enemy = SpawnVariant(R"(expTournament="9")");
    MapControl::Ins->modeGame = ModeGame::Servival;
    RecordReports();
    EXPECT_TRUE(enemy.IsError());

    enemy.PostEvent();
    ObjectPool::Recycle(enemy);
    EXPECT_FALSE(enemy.IsError());
    enemy.PostEvent();
    Strike(enemy, {.damage = 5000});
    EXPECT_EQ(reports, (Texts{"LevelUp", "SpawnWave"}));
    EXPECT_EQ(reportedExp, 9);
}

TEST_F(EnemyControlTest, ABlinkOutEndsWithItsLife) {
    EnemyControl& enemy = SpawnDummy();
    ASSERT_TRUE(Kill(enemy));
    ASSERT_TRUE(AdvanceUntil([&] { return enemy.ani->color.a == 0; }, 3));
    ObjectPool::Recycle(enemy);

    ASSERT_EQ(&Spawn(EnemyType::enemy1, 8), &enemy);
    ASSERT_TRUE(AdvanceUntil([&] { return enemy.canStart; }, 1));
    EXPECT_FALSE(AdvanceUntil([&] { return !enemy.IsAlive() || enemy.ani->color.a < 1; }, 2));
}

TEST_F(EnemyControlTest, ASummonIsCountedAtOnceAndStartsWithoutItsSummoner) {
    EnemyControl& giant = Spawn(EnemyType::enemy1);
    const float firstHp = giant.hp;
    giant.IsMiniBoss = true;
    giant.node().scale = Vec2(1.5f);
    ObjectPool::Recycle(giant);
    OpenEnemy& summoner = SpawnVariant();
    const int counted = Director().countEnemy;

    EnemyControl& minion = summoner.Summon(grunt, EnemyType::enemy10, summoner.node().position, 1);
    ASSERT_EQ(&minion, &giant);
    EXPECT_FALSE(minion.IsMiniBoss);
    EXPECT_EQ(minion.node().scale.x, 1);
    EXPECT_EQ(Director().countEnemy, counted + 1);
    ObjectPool::Recycle(summoner);

    Advance(1.5f);
    EXPECT_FALSE(minion.canStart);
    Advance(0.2f);
    EXPECT_TRUE(minion.canStart);
    EXPECT_EQ(minion.enemyType, EnemyType::enemy10);
    EXPECT_NEAR(minion.hp, firstHp * std::pow(1.05f, 6.f), 0.1f);
}

TEST_F(EnemyControlTest, ASummonerCountsOnlyTheSummonsThatStillLiveTheLifeItGaveThem) {
    OpenEnemy& summoner = SpawnVariant();
    const auto summon = [&]() -> EnemyControl& {
        return summoner.Summon(grunt, EnemyType::enemy1, summoner.node().position);
    };
    EnemyControl& killed = summon();
    EnemyControl& removed = summon();
    summon();
    EXPECT_EQ(summoner.LivingSummons(), 3);

    ASSERT_TRUE(Kill(killed));
    ObjectPool::Recycle(removed);
    ASSERT_EQ(&Spawn(EnemyType::enemy1), &removed);
    EXPECT_EQ(summoner.LivingSummons(), 1);

    summoner.node().Restart();
    EXPECT_EQ(summoner.LivingSummons(), 0);
}

}  // namespace
}  // namespace korvel
