/*
 * Runs enemies through spawning, fighting, hits, stuns, buffs, death and summoning, and checks
 * what each stage leaves behind. Plain tests use ready enemies from the fixture, while others
 * spawn a grunt variant whose template fields are changed for the case in hand. Enemies are
 * pooled, so many tests recycle one and look at the next life of the same instance, where old
 * flags, timers or scales would show. Reports of a death are recorded in order, so both their
 * sequence and their number can be checked.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "game/battle/hub/BattleHud.h"
#include "game/core/progress/MapControl.h"
#include "game/enemies/EnemyCloseFight.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

using Texts = std::vector<std::string>;

// Summoning this template can reuse an instance recycled from enemy1, and the summon tests rely on
// that.
const Template grunt{"enemies/grunt/Grunt"};

/// Opens up what only kinds may call.
class OpenEnemy : public EnemyCloseFight {
public:
    using EnemyControl::attackLevel;
    using EnemyControl::countHit;
    using EnemyControl::LivingSummons;
    using EnemyControl::StartMove;
    using EnemyControl::Summon;
};

// Registration makes the class known by name to templates, which the variants need for their
// OpenEnemy element.
REGISTER_COMPONENT(OpenEnemy);

class EnemyControlTest : public EnemyTest {
protected:
    /// A rooted grunt, three to the right of the hero, with some fields of its template changed.
    OpenEnemy& SpawnVariant(const std::string& fields = "") {
        // A fresh name for each variant gives it a pool of its own, so no instance made with other
        // fields can turn up.
        const Template variant = Define("variant" + std::to_string(++variants),
                                        R"(<node name="Variant" use="enemies/grunt/Grunt">
                                             <OpenEnemy extends="EnemyCloseFight" )" +
                                            fields + "/></node>");
        auto& enemy = ObjectPool::Spawn<OpenEnemy>(variant, Hero().node().position + Vec2(3, 0));
        // An attack of 0 means that it is worked out from the level, here 7, while the health is
        // fixed at 1000 so that damage can be read off directly.
        enemy.Init(7, EnemyType::enemy1, 0, 1000);
        enemy.cantMove = true;
        // An enemy cannot be hit in its first six tenths of a second, so it is returned only after
        // they have passed.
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
    // Level 3 is two steps above the first, so health grows by 5 percent twice and attack by 10
    // percent twice.
    EXPECT_NEAR(enemy.currentHP, firstHp * 1.05f * 1.05f, 0.01f);
    EXPECT_NEAR(enemy.attack, firstAttack * 1.1f * 1.1f, 0.01f);

    // The raise of 20 percent is set before both calls, but only the one in survival applies it:
    // 100 health becomes 120 and 10 attack becomes 12.
    Director().survivalTier.ratioDamageSurvival = 20;
    enemy.Init(3, EnemyType::enemy1, 10, 100);
    EXPECT_EQ(enemy.currentHP, 100);
    MapControl::Ins->modeGame = ModeGame::Servival;
    enemy.Init(3, EnemyType::enemy1, 10, 100);
    EXPECT_EQ(enemy.currentHP, 120);
    EXPECT_EQ(enemy.attack, 12);
    // Through the using declaration this pointer has the type of a member of EnemyControl, so it
    // reads the protected field of an enemy that is no OpenEnemy.
    EXPECT_EQ(enemy.*(&OpenEnemy::attackLevel), 10) << "a kind that takes it back loses the raise";
}

TEST_F(EnemyControlTest, TheLevelFormulasStartFromTheTemplatesBase) {
    // The raider's attackStart of 20 and hpStart of 260.
    EnemyControl& enemy = Spawn(EnemyType::enemy1);
    enemy.Init(1, EnemyType::enemy1);
    // In numbers, attack is 20 + 2 = 22 and health 260 + 13 = 273. At level 3 the health becomes
    // 273 * 1.05 * 1.05, about 301, while a given attack of 5 is taken as it is.
    EXPECT_FLOAT_EQ(enemy.attack, 20 + 20 * 10 / 100.f);
    EXPECT_FLOAT_EQ(enemy.hp, 260 + 260 * 5 / 100.f);
    enemy.Init(3, EnemyType::enemy1, 5, 0);
    EXPECT_EQ(enemy.attack, 5);
    EXPECT_FLOAT_EQ(enemy.hp, (260 + 260 * 5 / 100.f) * 1.05f * 1.05f);
}

TEST_F(EnemyControlTest, ReachAndCoinsAreDrawnAfreshForEachLife) {
    // The raider's offsetXAtt is 1.6.
    float least = 10, most = 0;
    std::map<int, int> coins;
    constexpr int lives = 400;
    for (int life = 0; life < lives; ++life) {
        EnemyControl& enemy = Spawn(EnemyType::enemy1);
        least = std::min(least, enemy.Reach());
        most = std::max(most, enemy.Reach());
        ++coins[enemy.coinDrop];
        // Recycling ends the life, so the next spawn has to draw reach and coins anew.
        ObjectPool::Recycle(enemy);
    }
    // The reach lies between 1.4 and 2.0. Each end is checked twice: no draw may pass it, and in
    // 400 lives one must come within 0.02 of it.
    EXPECT_GE(least, 1.6f - 0.2f - 1e-5f);
    EXPECT_LT(least, 1.6f - 0.2f + 0.02f);
    EXPECT_LE(most, 1.6f + 0.4f + 1e-5f);
    EXPECT_GT(most, 1.6f + 0.4f - 0.02f);
    EXPECT_EQ(coins.size(), 4u);
    // Half the lives carry no coin, so 200 of 400 with 40 to spare. The other half is shared
    // evenly by 1, 2 and 3 coins, about 66 each.
    EXPECT_NEAR(coins[0], lives / 2, lives / 10);
    for (const int count : {1, 2, 3}) EXPECT_NEAR(coins[count], lives / 6, lives / 15) << count;
}

TEST_F(EnemyControlTest, ItCanBeHitSixTenthsOfASecondAfterItsStart) {
    EnemyControl& enemy = Spawn(EnemyType::enemy1, 8);
    Advance(0.55f);
    // This blow lands at 0.55 seconds and must be ignored entirely; the one after 0.62 seconds
    // counts.
    Strike(enemy, {.damage = 5});
    EXPECT_EQ(enemy.currentHP, enemy.hp);
    EXPECT_FALSE(enemy.canStart);
    Advance(0.07f);
    EXPECT_TRUE(enemy.canStart);
    Strike(enemy, {.damage = 5});
    EXPECT_EQ(enemy.currentHP, enemy.hp - 5);
}

TEST_F(EnemyControlTest, AHiddenEnemyIsUnseenAndUntouchedAndComesBackInArmour) {
    EnemyControl& enemy = SpawnDummy();
    Node& slash = *Hero().node().Find("Slash");
    // The slash hangs from the hero, so the difference of the two positions puts it right on the
    // enemy.
    slash.position = enemy.node().position - Hero().node().position;
    const auto slashIt = [&] {
        slash.SetActive(true);
        Step(3);
        slash.SetActive(false);
        Step();
    };
    enemy.Hide(true);
    EXPECT_FALSE(enemy.ani->visible);
    slashIt();
    EXPECT_EQ(enemy.currentHP, 1000);

    enemy.Hide(false);
    EXPECT_TRUE(enemy.ani->visible);
    EXPECT_TRUE(enemy.notTakeHit);
    slashIt();
    EXPECT_LT(enemy.currentHP, 1000);
    // Armour lets the damage through but suppresses the reaction, which is why the clip does not
    // change.
    EXPECT_EQ(enemy.CurrentAnimation(), "idle");
}

TEST_F(EnemyControlTest, AtItsVeryReachItStillRunsAndJustWithinItAttacks) {
    for (const float within : {0.0f, 0.01f}) {
        EnemyControl& enemy = SpawnReady(EnemyType::enemy1, 6);
        enemy.node().position.x = Hero().node().position.x + enemy.Reach() - within;
        Step();
        // The comparison is strict: at a distance equal to the reach it keeps running, and 0.01
        // closer it attacks.
        EXPECT_EQ(enemy.CurrentAnimation(), within == 0 ? "run" : "attack") << within;
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(EnemyControlTest, AfterItsHitsOnlyOneThatMayBacksOffFromAsNearAsItsDistanceForTwoSeconds) {
    for (const bool canMoveBack : {true, false}) {
        OpenEnemy& enemy = SpawnVariant(std::string(R"(offsetXMoveBack="1.2" canMoveBack=")") +
                                        (canMoveBack ? "true" : "false") + R"(")");
        enemy.cantMove = false;
        // The distance equals offsetXMoveBack exactly, so this also shows that the limit itself
        // still counts as near.
        enemy.node().position.x = Hero().node().position.x + 1.2f;
        // Setting the count directly stands in for two hits and avoids their reactions, which
        // would delay the decision checked after one frame.
        enemy.*(&OpenEnemy::countHit) = 2;
        Step();
        EXPECT_EQ(enemy.CurrentAnimation(), canMoveBack ? "run" : "attack") << canMoveBack;
        if (canMoveBack) {
            EXPECT_TRUE(enemy.IsFlipChar()) << "its back to the hero on its left";
            // The retreat is watched at 1.9 and 2.05 seconds. The count of hits is cleared when it
            // ends, not when it begins.
            Advance(1.9f);
            EXPECT_EQ(enemy.*(&OpenEnemy::countHit), 2);
            Advance(0.15f);
            EXPECT_EQ(enemy.*(&OpenEnemy::countHit), 0);
        }
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(EnemyControlTest, AMoveEventLungesTheWayItFacesUntilTheEndEvent) {
    for (const bool right : {false, true}) {
        // Both attack events are emptied, so the clip deals no blow and its start and end events
        // serve for the lunge alone.
        OpenEnemy& enemy =
            SpawnVariant(R"(eventAtt1="" eventAtt2="" eventMove="start" eventMoveEnd="end")");
        // An enemy faces left until it is flipped, the reverse of the hero. From 3 units away a
        // lunge of about 0.8 ends near 3.8 or 2.2.
        enemy.FlipCharacter(right);
        enemy.StartMove("attack");
        ASSERT_TRUE(AdvanceUntil([&] { return !enemy.isAttacking; }, 2));
        EXPECT_NEAR(DistanceToHero(enemy), right ? 3.8f : 2.2f, 0.35f);
    }
}

TEST_F(EnemyControlTest, ABlowThatAHitReactionCutShortStaysOnUntilTheReactionEnds) {
    EnemyControl& grunt = SpawnReady(EnemyType::enemy1, 1.2f);
    const Node& hitBox = *grunt.node().Find("HitBox");
    ASSERT_TRUE(AdvanceUntil([&] { return hitBox.IsActive(); }, 3));
    // The hit breaks off the attack clip before the event that would end the blow, so the hit box
    // stays on until the end of the reaction clears it.
    Strike(grunt, {.damage = 1});
    EXPECT_EQ(grunt.CurrentAnimation(), "hit");
    EXPECT_TRUE(hitBox.IsActive());
    ASSERT_TRUE(AdvanceUntil([&] { return !grunt.isHiting; }, 1));
    EXPECT_FALSE(hitBox.IsActive());
}

TEST_F(EnemyControlTest,
       ASlingerLobsAtAHeroMoreThanTwoAwayInAStraightLineAndShootsDownAtANearerOne) {
    const Template coal{"enemies/slinger/Coal"};
    enum class Shot { down, lob, dud };
    const struct {
        Vec2 from;
        Shot shot;
    } cases[] = {
        {{2, 0}, Shot::down},
        {{-2, 0}, Shot::down},
        {{2.01f, 0}, Shot::lob},
        {{-3, 0}, Shot::lob},
        // One to the side and two above: a lob, but at thirty degrees no throw reaches so far
        // below, and the coal only drops.
        {{1, 2}, Shot::dud},
    };
    // The distance is measured in a straight line. Exactly 2 is still near, while one across and
    // two up makes about 2.24 and counts as far.
    for (const auto& [from, kind] : cases) {
        SCOPED_TRACE(testing::Message() << from.x << " " << from.y);
        EnemyControl& slinger = SpawnReady(EnemyType::enemy2, from.x);
        slinger.node().position = Hero().node().position + from;
        // Without gravity the slinger stays where it was put, which the case two units above the
        // hero needs.
        slinger.rib->gravityScale = 0;
        ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(coal) > 0; }, 3));
        // It is held still once the first coal is out, and the newest coal is then followed for
        // three frames.
        slinger.cantMove = true;
        const Node& shot = *ObjectPool::GetSpawned(coal).back();
        const Vec2 start = shot.WorldPosition();
        Step(3);
        const Vec2 moved = shot.WorldPosition() - start;
        switch (kind) {
            case Shot::down:
                // The product is positive when the coal moves against the slinger's offset,
                // whichever side it stands on.
                EXPECT_GT(moved.x * -from.x, 0) << "towards the hero";
                // Thirty degrees down means a slope of minus tan 30, about -0.577.
                EXPECT_NEAR(moved.y / std::abs(moved.x), -0.577f, 0.02f) << "thirty degrees down";
                break;
            case Shot::lob:
                EXPECT_GT(moved.x * -from.x, 0) << "towards the hero";
                EXPECT_GT(moved.y, 0) << "it rises";
                break;
            case Shot::dud:
                EXPECT_EQ(moved.x, 0);
                EXPECT_LT(moved.y, 0);
                break;
        }
        ObjectPool::Recycle(slinger);
        // Coals left over would end the next case's wait at once and be taken for its shot.
        for (const Ref<Node>& left : ObjectPool::GetSpawned(coal)) ObjectPool::Recycle(*left);
    }
}

// The variant stands 3 units away and slide is what the hit adds to that. A fall takes the place
// of a plain push, with the distance of throwOut in place of velocityPush. One that cannot fall is
// not pushed by such a hit either, and a flying one is not pushed at all. In armour, neither fall
// nor shock has an effect, yet the 10 damage is still taken.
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
    // The row is taken by value because the damage is filled in below, which the constant table
    // would not allow.
    for (auto [fields, hit, clip, slide] : cases) {
        SCOPED_TRACE(fields);
        EnemyControl& enemy = SpawnVariant(fields);
        hit.damage = 10;
        Strike(enemy, hit);
        // The flash starts with the hit itself and is over within a quarter of a second, even when
        // no reaction clip plays.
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
    // The hit box is switched on by hand, as if the fall had come in the middle of a blow; the
    // fall has to switch it off.
    hitBox.SetActive(true);
    Strike(enemy, {.damage = 10, .isFall = true});
    const float downAt = Time::Now();
    EXPECT_FALSE(hitBox.IsActive());

    ASSERT_TRUE(AdvanceUntil([&] { return enemy.CurrentAnimation() == "up"; }, 2));
    // It starts to get up one second after the fall, give or take a frame and a half.
    EXPECT_NEAR(Time::Now() - downAt, 1, 1.5f / 60);
    // This brings the time since the fall to 1.2 seconds, while it is still getting up. The strike
    // must then cost no health and add nothing to the combo.
    Advance(1.2f - (Time::Now() - downAt));
    const int combo = Hub().uiGamePlay->CountComboHit();
    Strike(enemy, {.damage = 10});
    EXPECT_EQ(enemy.currentHP, 990);
    EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), combo);

    Advance(0.2f);
    Strike(enemy, {.damage = 10});
    // A skill hit takes its 10 health too, but it does not count for the combo, which rises by one
    // for the two strikes.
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
        // Either way the hit clip is cut off before its end. If the reaction were cleared only by
        // that end, the enemy would stand still and not run again.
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
    // An enemy without a stun effect leaves the hero's stun unspent for the next one; the strike
    // below, which does stun, uses it up.
    EXPECT_TRUE(Hero().isShock);

    EnemyControl& enemy = SpawnReady(EnemyType::enemy1, 6);
    Strike(enemy, stun);
    EXPECT_FALSE(Hero().isShock);
    // At 1.4 of its 1.5 seconds the stun still holds the enemy at 6 units. Half a second later it
    // has had about 0.4 to walk and is closer than 5.8.
    Advance(1.4f);
    EXPECT_TRUE(enemy.node().Find("Stunned")->IsActive());
    EXPECT_NEAR(DistanceToHero(enemy), 6, 0.01f);
    Advance(0.5f);
    EXPECT_FALSE(enemy.node().Find("Stunned")->IsActive());
    EXPECT_LT(DistanceToHero(enemy), 5.8f);

    // Taken back while stunned, it starts its next life without the stars.
    Hero().isShock = true;
    Strike(enemy, stun);
    ObjectPool::Recycle(enemy);
    // The check means something only if the pool returns the same instance, hence the comparison
    // of addresses.
    ASSERT_EQ(&Spawn(EnemyType::enemy1), &enemy);
    EXPECT_FALSE(enemy.node().Find("Stunned")->IsActive());
    EXPECT_FALSE(enemy.isShocked);
}

TEST_F(EnemyControlTest, TheHeroStealsLifeByTheHitAndByTheBooster) {
    EnemyControl& enemy = SpawnDummy();
    // At 100 health there is room to gain. The hit alone gives back 40 of its 100 damage, and with
    // the booster it gives 50.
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
    // A transform with a negative determinant mirrors what it draws, however many flips lie
    // between the enemy and its bar.
    const auto isMirrored = [&] { return fill.node().WorldTransform().Determinant() < 0; };
    Strike(enemy, {.damage = 0});
    // A hit that takes nothing does not bring up the bar.
    EXPECT_FALSE(fill.IsLive());

    Strike(enemy, {.damage = 250});
    Advance(1.5f);
    // The second hit starts the bar's time again: it is still up 1.5 seconds later, three seconds
    // after the first, and gone after 2.1.
    Strike(enemy, {.damage = 250});
    Advance(1.5f);
    EXPECT_TRUE(fill.IsLive());
    EXPECT_EQ(fill.fill, 0.5f);
    Advance(0.6f);
    EXPECT_FALSE(fill.IsLive());

    // The enemy goes back to the pool while flipped, so its next life must undo the correction of
    // the bar together with the flip.
    enemy.FlipCharacter(true);
    EXPECT_FALSE(isMirrored());
    ObjectPool::Recycle(enemy);
    ASSERT_EQ(&Spawn(EnemyType::enemy1), &enemy);
    EXPECT_FALSE(isMirrored());
}

TEST_F(EnemyControlTest, ABuffRaisesNormalHitsUntilTheFirstTimerEnds) {
    EnemyControl& enemy = SpawnVariant(R"(attackStart="20")");
    // A buff is a percentage of attackStart, here 10 on a base of 20.
    enemy.BuffDamage(2, 50);
    Advance(1);
    enemy.BuffDamage(2, 150);
    // The second buff replaces the first: 150 percent of 20 gives 30, not 40 for both.
    EXPECT_FLOAT_EQ(enemy.GetDamageAttack(0).damage, enemy.attack + 30);
    Advance(1.1f);
    // After 2.1 seconds the first timer ends and takes the whole raise with it, although the
    // second buff was given only 1.1 seconds ago.
    EXPECT_EQ(enemy.GetDamageAttack(0).damage, enemy.attack);
}

TEST_F(EnemyControlTest, ABuffOnACrowdShowsItsWordsOnceOverIt) {
    const Template words{"frontend/battle/texts/BuffText"};
    std::vector<EnemyControl*> crowd;
    // The first three stand within 0.8 units of each other and share one text. The fourth is 6
    // units off and gets its own, and the raise of 10 reaches all four.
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
    // A second deadly hit and a direct PostEvent must add nothing to the reports, the score or the
    // count.
    Strike(enemy, {.damage = 1000});
    enemy.PostEvent();
    EXPECT_EQ(reports, (Texts{"Quest", "DailyQuest", "LevelUp", "callback", "SpawnWave"}));
    // Stage 4 adds 7 percent to the 100 experience, and the score of 2.7 is rounded to 3.
    EXPECT_EQ(reportedExp, 107);
    EXPECT_EQ(Hero().score, score + 3);
    EXPECT_EQ(Hero().countEnemy, 1);

    reports.clear();
    // The event named in the template comes later than the other reports, so the list is cleared
    // and watched again. By then the corpse has moved away from its 3 units.
    ASSERT_TRUE(AdvanceUntil([&] { return !reports.empty(); }, 2));
    EXPECT_GT(DistanceToHero(enemy), 3.3f);
    // The corpse stays between 1.4 and 1.65 seconds after that event before it goes back to the
    // pool.
    Advance(1.4f);
    EXPECT_TRUE(enemy.IsLive());
    Advance(0.25f);
    EXPECT_FALSE(enemy.IsLive());
    EXPECT_EQ(reports, Texts{"KillEnemyBoss2"});
}

TEST_F(EnemyControlTest, CampaignExperienceRisesWithTheStage) {
    // These are percentages by stage; stage 0 and the stages from 10 on add nothing.
    const int bonus[] = {0, 2, 3, 5, 7, 10, 12, 15, 18, 20, 0, 0};
    RecordReports();
    for (int stage = 0; stage < 12; ++stage) {
        MapControl::Ins->stage = stage;
        EnemyControl& enemy = SpawnVariant(R"(exp="100")");
        Strike(enemy, {.damage = 5000});
        EXPECT_FLOAT_EQ(reportedExp, 100.f + 100.f * bonus[stage] / 100) << stage;
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(EnemyControlTest, AHitOfNothingCountsAndReactsButShowsNoNumber) {
    const Template number{"frontend/battle/texts/Damage"};
    EnemyControl& enemy = SpawnVariant();
    const int combo = Hub().uiGamePlay->CountComboHit();
    Strike(enemy, {.damage = 0});
    EXPECT_EQ(enemy.*(&OpenEnemy::countHit), 1);
    EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), combo + 1);
    EXPECT_GT(enemy.ani->look.flash, 0);
    EXPECT_EQ(enemy.CurrentAnimation(), "hit");
    // The hit counts for the enemy and the combo, flashes and plays its clip; only the number
    // waits for damage above zero.
    EXPECT_EQ(ObjectPool::CountSpawned(number), 0);
    Strike(enemy, {.damage = 3});
    EXPECT_EQ(ObjectPool::CountSpawned(number), 1);
}

TEST_F(EnemyControlTest, AReflectedHitCostsItsAttackerHalfAndTheEnemyNothing) {
    EnemyControl& enemy = SpawnVariant();
    enemy.isReflect = true;
    // With 1000 health the hero survives the half that comes back, and no limit hides its size.
    Hero().hp = Hero().currentHP = 1000;
    Node& slash = *Hero().node().Find("Slash");
    slash.position = enemy.node().position - Hero().node().position;
    Hero().attack = 100;
    // A critical hit would make the blow differ from the damage asked for at the end, so the
    // chance is set to zero.
    Hero().critRate = 0;
    slash.SetActive(true);
    Step(3);
    slash.SetActive(false);
    EXPECT_EQ(enemy.currentHP, 1000);
    EXPECT_LT(Hero().currentHP, 1000);
    EXPECT_FLOAT_EQ(1000 - Hero().currentHP, Hero().GetDamageAttack(0).damage * 0.5f);
}

TEST_F(EnemyControlTest, AKnockDownThatKillsEndsInTheDeathClip) {
    EnemyControl& enemy = SpawnVariant();
    Strike(enemy, {.damage = 5000, .isFall = true});
    // The deadly hit also asks for a fall, and death must win over the clip of lying down.
    EXPECT_EQ(enemy.CurrentAnimation(), "die");
    EXPECT_FALSE(enemy.node().Find("Crown/HealthBar")->IsActive()) << "a dead enemy shows no bar";
}

TEST_F(EnemyControlTest, WithoutADeathEventTheEndOfTheClipEndsIt) {
    // With no event to wait for, the corpse would stay out for good if the end of the clip did not
    // finish the death.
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
    // In the pool it no longer counts as an error, and neither a direct report nor a deadly hit
    // may be passed on. The single report carries the 9 from expTournament, as survival asks for.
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
    // It is taken back at the moment when the blink has made it fully transparent, where a running
    // tween could do most harm to the next life.
    ObjectPool::Recycle(enemy);

    ASSERT_EQ(&Spawn(EnemyType::enemy1, 8), &enemy);
    ASSERT_TRUE(AdvanceUntil([&] { return enemy.canStart; }, 1));
    // The wait is expected to run out: for two seconds the new life must neither die nor lose any
    // of its opacity.
    EXPECT_FALSE(AdvanceUntil([&] { return !enemy.IsAlive() || enemy.ani->color.a < 1; }, 2));
}

TEST_F(EnemyControlTest, ASummonIsCountedAtOnceAndStartsWithoutItsSummoner) {
    EnemyControl& giant = Spawn(EnemyType::enemy1);
    const float firstHp = giant.hp;
    // The instance goes to the pool marked as a mini boss and half as large again. The summon that
    // receives it must clear both.
    giant.IsMiniBoss = true;
    giant.node().scale = Vec2(1.5f);
    ObjectPool::Recycle(giant);
    OpenEnemy& summoner = SpawnVariant();
    const int counted = Director().countEnemy;

    EnemyControl& minion = summoner.Summon(grunt, EnemyType::enemy10, summoner.node().position, 1);
    ASSERT_EQ(&minion, &giant);
    EXPECT_FALSE(minion.IsMiniBoss);
    EXPECT_EQ(minion.node().scale.x, 1);
    // The minion is counted before it can act, so the wave cannot seem finished during its delay.
    EXPECT_EQ(Director().countEnemy, counted + 1);
    // The summoner goes while the minion still waits, and the start, between 1.5 and 1.7 seconds
    // after the summon, must come all the same.
    ObjectPool::Recycle(summoner);

    Advance(1.5f);
    EXPECT_FALSE(minion.canStart);
    Advance(0.2f);
    EXPECT_TRUE(minion.canStart);
    EXPECT_EQ(minion.enemyType, EnemyType::enemy10);
    // The summoner's level of 7 lies six steps above the first, so the first level's health grows
    // by 5 percent six times.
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
    // The removed summon is alive again, but in a life that the summoner did not give it. With
    // another one killed, only the third still counts.
    ASSERT_EQ(&Spawn(EnemyType::enemy1), &removed);
    EXPECT_EQ(summoner.LivingSummons(), 1);

    // A restart begins a new life for the summoner, which has no summons yet even though one of
    // the old ones is still out.
    summoner.node().Restart();
    EXPECT_EQ(summoner.LivingSummons(), 0);
}

}  // namespace
}  // namespace korvel
