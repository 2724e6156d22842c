/*
 * Follows a hit from the blow to its consequences: health lost, damage sent back, stun, death,
 * revival and the end of the battle. Fighters are struck either by a ready-made DamageAttack or by
 * another fighter, and the results are read from health, flags, animation and a spy that records
 * the battle's results. Player, arena opponent, clones and pets share the same damage path but
 * differ in whose bar moves and whose death ends the fight. Since consequences come seconds later,
 * the tests advance time past those delays before looking.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/Config.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using Results = std::vector<BattleResult>;

class HeroDamage : public HeroTest {
protected:
    // A round 1000 health lets the tests read losses and shares straight from the numbers.
    void SetUp() override {
        StartAlone();
        Hero().currentHP = Hero().hp = 1000;
    }

    // The damage of 1 keeps the hit from killing, so what follows is due to the stun alone.
    static DamageAttack Stun(float seconds) {
        return {.damage = 1, .canHurt = true, .isShock = true, .timeShock = seconds};
    }

    // A hit for exactly the health left is enough to kill, provided no armour, protection or cast
    // reduces it.
    static void Kill(PlayerControl& hero) { hero.TakeDamage(Hit(hero.currentHP)); }

    /// How full every bar of the display is.
    static std::vector<float> Bars() {
        // Takes the images in the order the nodes are visited, so two snapshots can be compared as
        // a whole and a single moved bar makes them differ.
        std::vector<float> fills;
        Hub().uiGamePlay->node().ForEach([&](Node& node) {
            if (const Image* image = node.Get<Image>()) fills.push_back(image->fill);
        });
        return fills;
    }

    // The attack has to come while the hero is in the air. A failed assertion here leaves this
    // helper but not the test that called it.
    void StartLandingStrike() {
        Press("Jump", 0.1f);
        Press("Attack", 0.05f);
        ASSERT_TRUE(AdvanceUntil([] { return Hero().isJumpDownAtk; }, 2));
    }

    bool CanAttack() {
        Step(2);
        Hero().NormalAttack();
        // The wait runs only if the first blow started. It also brings the hero back to rest, so
        // the check can be repeated in a loop.
        return Hero().CurrentAnimation() == "atk1" && AwaitRest();
    }
};

TEST_F(HeroDamage, PerksAndProtectionDecideWhoLosesHowMuch) {
    // Hits of 100 in all rows. Armour of 20 and ward together let 68 through, but a skill goes
    // past armour. Reverse sends back a quarter of the raw hit, 25, and leaves the hero a quarter
    // of the armoured one: 90 / 4 = 22.5. Reflect spares the hero and returns half. Both at once
    // return 37.5, which fits 25 from reverse plus half of the 25 still due, and not 25 + 50.
    const struct {
        const char* name;
        std::function<void(PlayerControl&, BaseCharacterController&)> prepare;
        float heroLoses;
        float attackerLoses;
    } cases[] = {
        {"plain", [](auto&, auto&) {}, 100, 0},
        {"shield", [](auto& hero, auto&) { hero.isProtectByItem = true; }, 0, 0},
        {"casting", [](auto& hero, auto&) { hero.isSkill = true; }, 0, 0},
        {"own side", [](auto&, auto& foe) { foe.typeCharacter = TypeCharacter::Actor; }, 0, 0},
        {"armour",
         [](auto& hero, auto&) {
             hero.perks = {.usingEffect = WeaponEffect::ward, .decreaseDmg = 20};
         },
         68, 0},
        {"armour against a skill",
         [](auto& hero, auto& foe) {
             hero.perks.decreaseDmg = 20;
             foe.isSkill = true;
         },
         100, 0},
        {"reverse",
         [](auto& hero, auto&) { hero.perks = {.usingReverseDamage = true, .decreaseDmg = 10}; },
         22.5f, 25},
        {"reflect", [](auto& hero, auto&) { hero.isReflect = true; }, 0, 50},
        {"both", [](auto& hero, auto&) { hero.isReflect = hero.perks.usingReverseDamage = true; },
         0, 37.5f},
    };
    PlayerControl& hero = Hero();
    for (const auto& [name, prepare, heroLoses, attackerLoses] : cases) {
        BaseCharacterController& attacker = AddDummy(100);
        // Both attack values are 100, so the expected losses hold whichever of them a hit draws
        // on.
        attacker.attackMagic = 100;
        hero.currentHP = 1000;
        // The hero is shared by all rows, so what the last row set is cleared before the next one
        // prepares its own.
        hero.perks = {};
        hero.isSkill = hero.isReflect = hero.isProtectByItem = false;
        prepare(hero, attacker);
        Strike(hero, attacker);
        EXPECT_FLOAT_EQ(1000 - hero.currentHP, heroLoses) << name;
        EXPECT_FLOAT_EQ(1000 - attacker.currentHP, attackerLoses) << name;
    }
}

TEST_F(HeroDamage, AnEnemysHitFlashesAndIsRemembered) {
    EnemyControl& enemy = Spawn(EnemyType::enemy1, 8);
    Strike(Hero(), enemy);
    EXPECT_EQ(Hero().enemyKill, &enemy);
    EXPECT_GT(Hero().ani->look.flash, 0);
    EXPECT_TRUE(Hub().screen->imgBlood->IsActiveSelf());
    Advance(0.25f);
    EXPECT_EQ(Hero().ani->look.flash, 0);
    EXPECT_FALSE(Hub().screen->imgBlood->IsActiveSelf());
}

TEST_F(HeroDamage, HealingIsWholeAndCappedAndTheTutorialHealsByItself) {
    Hero().hp = 1000.9f;
    Hero().currentHP = 100;
    // 35% of 1000.9 is 350.315, of which 350 is given. The cap below is the exact 1000.9, not a
    // whole number.
    Hero().AddtoHPPer(0.35f);
    EXPECT_EQ(Hero().currentHP, 450);
    Hero().AddBlood(5000);
    EXPECT_EQ(Hero().currentHP, 1000.9f);

    Prefs::SetInt(Config::DataIntroStart, 0);
    Hero().TakeDamage(Hit(900));
    // The hit leaves 100.9, and the tutorial at once adds half the health as a whole number, 500.
    EXPECT_NEAR(Hero().currentHP, 600.9f, 0.01f);
}

TEST_F(HeroDamage, AStunFreezesTheHeroAndIsNotProlonged) {
    const float x = HeroX();
    Hero().TakeDamage(Stun(1));
    Press("MoveRight", 0.5f);
    // Arrives half a second into the first stun. If it counted, the hero would be frozen for five
    // more seconds instead of being free at 1.05 s.
    Hero().TakeDamage(Stun(5));
    EXPECT_EQ(HeroX(), x);
    EXPECT_EQ(Hero().ani->timeScale, 0);
    Advance(0.55f);
    EXPECT_TRUE(CanAttack());

    Hero().Catch(1);
    // Being caught blocks a new stun in the same way.
    Hero().TakeDamage(Stun(5));
    Advance(1.05f);
    EXPECT_TRUE(CanAttack());
}

TEST_F(HeroDamage, NothingThatBreaksOffALandingStrikeLeavesTheHeroStuck) {
    SpyOnScreen();
    // Stun, catch, and death followed by a revival each cut the strike short, so its own ending
    // cannot be relied on to clear the flags that block attacks.
    const std::function<void()> mishaps[] = {
        [] { Hero().TakeDamage(Stun(0.5f)); },
        [] { Hero().Catch(0.5f); },
        [] { Kill(Hero()), Hero().MoreLive(1); },
    };
    for (const auto& mishap : mishaps) {
        StartLandingStrike();
        mishap();
        Advance(3.1f);
        EXPECT_TRUE(CanAttack());
    }
}

TEST_F(HeroDamage, DeathSlowsTheGameThenOffersAReviveOrEndsTheFight) {
    ScreenSpy& screen = SpyOnScreen();
    screen.offersRevive = true;
    // The deadly blow also stuns for a minute: the death clip must still run at full speed instead
    // of being frozen on its first frame.
    DamageAttack blow = Stun(60);
    blow.damage = 1000;
    Hero().TakeDamage(blow);
    Step(2);
    EXPECT_EQ(Hub().gameState, GameState::gameover);
    EXPECT_LT(Time::Scale(), 1);
    EXPECT_EQ(Hero().CurrentAnimation(), "die");
    EXPECT_EQ(Hero().ani->timeScale, 1);
    Advance(3.1f);
    // While a revive is on offer, no defeat is reported even after the usual three seconds.
    EXPECT_EQ(screen.results, Results());

    Hero().MoreLive(0.5f);
    // The revived hero is protected, so this hit of 100 takes nothing from the 500.
    Strike(Hero(), AddDummy(100));
    EXPECT_EQ(Hero().currentHP, 500);
    EXPECT_EQ(Hub().gameState, GameState::playing);

    screen.offersRevive = false;
    // Lets the protection run out; the next hit then takes exactly the 500 left.
    Advance(3);
    Strike(Hero(), AddDummy(500));
    Advance(3.1f);
    EXPECT_EQ(screen.results, Results{BattleResult::defeat});
}

TEST_F(HeroDamage, OfTwoDeathsInTheArenaTheFirstDecides) {
    // A Ref turns empty once its object is destroyed, so it can be tested at the end, when the
    // fallen opponent is gone.
    const Ref opponent = &AddOpponent({});
    const ScreenSpy& screen = SpyOnScreen();
    Kill(*opponent);
    Kill(Hero());
    // Long enough for the delayed ends of both deaths, so a second result would show up in the
    // list.
    Advance(6);
    EXPECT_EQ(screen.results, Results{BattleResult::victory});
    EXPECT_FALSE(opponent);
}

TEST_F(HeroDamage, AnOpponentWhoDiesSecondWinsNothing) {
    PlayerControl& opponent = AddOpponent({});
    const ScreenSpy& screen = SpyOnScreen();
    Kill(Hero());
    Kill(opponent);
    Advance(6);
    EXPECT_EQ(screen.results, Results{BattleResult::defeat});
}

TEST_F(HeroDamage, AClonesFateMovesNoBarAndEndsNothing) {
    const Ref clone = &AddClone(TypeCharacter::Actor);
    // Taken after the clone was added, so that only its hits, healing and death could make a
    // difference.
    const std::vector<float> untouched = Bars();
    clone->TakeDamage(Hit(200));
    clone->AddtoHP(50);
    Kill(*clone);
    Advance(1.5f);
    EXPECT_EQ(Bars(), untouched);
    EXPECT_EQ(Hub().gameState, GameState::playing);
    EXPECT_FALSE(clone);

    // The counter-check: the same hit on the player does move a bar, so the comparison above can
    // really fail.
    Hero().TakeDamage(Hit(200));
    Advance(1.5f);
    EXPECT_NE(Bars(), untouched);
}

TEST_F(HeroDamage, TheOpponentsCloneFightsOnTheOpponentsSide) {
    // Created on the enemy's side, so the dummy, a foe of the player, cannot hurt it, while the
    // player can.
    PlayerControl& clone = AddClone(TypeCharacter::Enemy, -3);
    Step(2);
    Strike(clone, AddDummy(100));
    EXPECT_EQ(clone.currentHP, clone.hp);
    Strike(clone, Hero());
    EXPECT_LT(clone.currentHP, clone.hp);

    ASSERT_TRUE(AdvanceUntil([&] { return clone.IsSkillReady(0); }, 10));
    clone.UseSkill(0);
    EXPECT_TRUE(AdvanceUntil([] { return Hero().currentHP < Hero().hp; }, 2));
}

TEST_F(HeroDamage, AReflectingOpponentSendsHalfBackOnlyToAnUnguardedHero) {
    PlayerControl& opponent = AddOpponent({});
    opponent.isReflect = true;
    BaseCharacterController& pet = AddDummy(100, TypeCharacter::Actor);
    Hero().attack = 100;
    // The hero's hit of 100 comes back as 50. Protection wards that off, and a pet on the hero's
    // side gets nothing back. The opponent itself loses nothing in any row.
    const struct {
        const char* name;
        BaseCharacterController* attacker;
        bool guarded;
        float attackerLoses;
    } cases[] = {
        {"hero", &Hero(), false, 50},
        {"guarded hero", &Hero(), true, 0},
        {"pet", &pet, false, 0},
    };
    for (const auto& [name, attacker, guarded, attackerLoses] : cases) {
        attacker->currentHP = attacker->hp = 1000;
        opponent.currentHP = opponent.hp;
        Hero().isProtect = guarded;
        Strike(opponent, *attacker);
        EXPECT_FLOAT_EQ(attacker->hp - attacker->currentHP, attackerLoses) << name;
        EXPECT_EQ(opponent.currentHP, opponent.hp) << name;
    }
}

}  // namespace
}  // namespace korvel
