// The hero's moments, counts and what it tells the screen, to the hundredth of a second.

#include "engine/animation/AnimatedFigure.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "game/battle/hero/Boosters.h"
#include "game/battle/hero/OpponentBuild.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/ObjectPool.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using enum TypeItemDetail;

// Timed checks sample just before and just after the expected moment, so an effect that comes too
// early fails as well as one that comes too late.
class HeroMoments : public HeroTest {
protected:
    /// Runs the game until this much game time has passed, whatever the time scale.
    void AdvanceGame(float seconds) {
        // The small tolerance keeps rounding from costing an extra frame. The time limit is
        // generous because slow motion stretches the wait: at a scale of 0.2, one second of game
        // time takes five. Reaching the limit is not reported, so the checks after the call have
        // to notice it.
        const double end = Time::PreciseNow() + seconds;
        AdvanceUntil([end] { return Time::PreciseNow() >= end - 1e-6; }, seconds * 10 + 1);
    }

    static int Count(const std::vector<std::string>& clips, std::string_view clip) {
        return static_cast<int>(std::ranges::count(clips, clip));
    }

    // The full length from the skill's data, before any perk cuts it.
    static float SkillCoolDown(int index = 0) {
        return Hero().listSkillHero[static_cast<size_t>(index)].timeCoolDown;
    }
};

// Half a point of health still counts as alive; death comes at zero exactly.
TEST_F(HeroMoments, AFighterFallsAtExactlyItsHealthAndItsShareRoundsUp) {
    StartAlone();
    BaseCharacterController& fighter = AddDummy(0);
    fighter.currentHP = 30;
    fighter.TakeDamage(Hit(29.5f));
    EXPECT_FALSE(fighter.isDead);
    EXPECT_FLOAT_EQ(fighter.currentHP, 0.5f);
    fighter.TakeDamage(Hit(0.5f));
    EXPECT_TRUE(fighter.isDead);
    EXPECT_EQ(fighter.currentHP, 0);

    fighter.hp = 1000;
    // Shares are rounded up to the hundredth: 0.333 gives 0.34, an exact 0.33 stays, and 0.0001
    // still gives 0.01, so a living fighter does not show as empty.
    for (const auto& [health, share] : {std::pair(333.f, 0.34f), {330, 0.33f}, {0.1f, 0.01f}}) {
        fighter.currentHP = health;
        EXPECT_FLOAT_EQ(fighter.GetPercentHp(), share) << health;
    }

    // The running clip is not started again, however it is asked for, but for a plain restart.
    PlayerControl& hero = Hero();
    const std::string& hit = hero.clips.atk[0];
    hero.SetAnimation(hit, false, false);
    hero.SetAnimation(hit, true, true, 0.3f);
    EXPECT_EQ(Count(started, hit), 1);
    hero.SetAnimation(hit);
    EXPECT_EQ(Count(started, hit), 2);
}

TEST_F(HeroMoments, TheBattleIsPlayingOnceTheEntranceHasRunItsLength) {
    StartAlone();
    Hero().coinCollect = 7;
    Hero().totalExp = 7;
    // Set away from playing by hand, so that the change back to it can be seen.
    Hub().gameState = GameState::menu;
    Hero().StartAppear();
    EXPECT_EQ(Hero().coinCollect, 0);
    EXPECT_EQ(Hero().totalExp, 0);
    const float length = Hero().ani->ClipLength(Hero().clips.aniStart);
    // The checks look 0.05 s before and after the clip's end, which says little if the clip is
    // missing or hardly longer than that.
    ASSERT_GT(length, 0.2f);
    AdvanceGame(length - 0.05f);
    EXPECT_EQ(Hub().gameState, GameState::menu);
    AdvanceGame(0.1f);
    EXPECT_EQ(Hub().gameState, GameState::playing);
    EXPECT_TRUE(Hero().canChangeAni);
    EXPECT_EQ(Hero().CurrentAnimation(), Hero().clips.aniNormal);
}

TEST_F(HeroMoments, TickedBoostersCountAsTheDailyQuestsSecondAndShowForThisBattleOnly) {
    StartAlone();
    std::vector<int> daily;
    EventDispatcher::RegisterListener<int>(EventID::DailyQuest, Scene::Root(),
                                           [&](int id) { daily.push_back(id); });
    const auto shown = [] {
        std::vector<bool> slots;
        for (const char* slot : {"Booster1", "Booster2", "Booster3"})
            slots.push_back(Hub().uiGamePlay->node().Find(slot)->IsActiveSelf());
        return slots;
    };
    // The ticks have to be set before the load, which reads them, turns them into perks and clears
    // them.
    for (const int id : {1, 4}) Prefs::SetInt(Boosters::TickKey(id), Boosters::ticked);
    Hero().LoadDataHero();
    // One event for each ticked booster, both carrying the id 2 and not the booster's own 1 or 4.
    EXPECT_EQ(daily, (std::vector{2, 2}));
    EXPECT_TRUE(Hero().perks.usingFixedDamage && Hero().perks.usingReverseDamage);
    EXPECT_EQ(shown(), (std::vector{true, true, false}));
    for (int id = 0; id < 6; ++id) EXPECT_EQ(Prefs::GetInt(Boosters::TickKey(id)), 0) << id;

    // With the ticks spent, a second load hides the slots again and posts no further quest event.
    Hero().LoadDataHero();
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
    EXPECT_EQ(daily.size(), 2u);
}

TEST_F(HeroMoments, TheScreenNamesTheHeroOrInTheArenaThePlayer) {
    StartAlone();
    HudSpy& hud = SpyOnHud();
    // Loaded again because the spy was attached after the start and would otherwise miss the name
    // and the bar.
    Hero().LoadDataHero();
    EXPECT_EQ(hud.name, Hero().dataHero->nameHero);
    EXPECT_FLOAT_EQ(hud.bar, 1);

    // The opponent's numbers arrive as text, so "800" has to become a health of 800.
    const PlayerControl& opponent = AddOpponent({.username = "Corvin", .hp = "800"});
    EXPECT_EQ(hud.enemyName, "Corvin");
    EXPECT_FLOAT_EQ(hud.enemyBar, 1);
    EXPECT_EQ(opponent.hp, 800);
    // The same load now finds an opponent and shows the player's name instead of the hero's.
    Hero().LoadDataHero();
    EXPECT_EQ(hud.name, Hub().screen->PlayerName());
}

TEST_F(HeroMoments, OnlyThePlayersSideIsMarkedInTheArenaAndAClonesMarkIsGreen) {
    StartAlone();
    const auto marker = [](const PlayerControl& hero) -> const Node& {
        return *hero.node().Find("SideMarker");
    };
    EXPECT_FALSE(marker(Hero()).IsActiveSelf()) << "not outside the arena";

    const PlayerControl& opponent = AddOpponent({});
    // The marker is decided while loading, so the player has to load again once there is an
    // opponent.
    Hero().LoadDataHero();
    const PlayerControl& clone = AddClone(TypeCharacter::Actor);
    const PlayerControl& opponentsClone = AddClone(TypeCharacter::Enemy, 8);
    const struct {
        const char* name;
        const PlayerControl& hero;
        bool shown;
        Color color;
    } cases[] = {
        {"player", Hero(), true, {1, 1, 1, 1}},
        {"clone", clone, true, {0, 1, 0, 1}},
        {"opponent", opponent, false, {}},
        {"opponent's clone", opponentsClone, false, {}},
    };
    for (const auto& [name, hero, shown, color] : cases) {
        const Node& shownMarker = marker(hero);
        EXPECT_EQ(shownMarker.IsActiveSelf(), shown) << name;
        // The colour of a hidden marker does not matter and is not compared.
        if (!shown) continue;
        const Color drawn = shownMarker.Get<Sprite>()->color;
        EXPECT_EQ(std::tie(drawn.r, drawn.g, drawn.b, drawn.a),
                  std::tie(color.r, color.g, color.b, color.a))
            << name;
    }
}

TEST_F(HeroMoments, AWeaponLostFromTheBagCountsForNothingButStaysInTheHeroFile) {
    // Saves the sword both in the bag and in the hero's record. The bag is then emptied before the
    // start, so the hero loads with a record that points to a missing item.
    WieldSword(Legendary, 3);
    DataItem2 bag = DataItem2::Load();
    bag.listData.clear();
    bag.Save();
    StartAlone();
    EXPECT_EQ(Hero().typeItemDetail, Normal);
    EXPECT_EQ(Hero().perks.usingEffect, WeaponEffect::none);
    // Loading falls back to a normal weapon in memory and leaves the saved slot as it was.
    EXPECT_TRUE(Hero().dataHero->LoadRecord().slotItems[0].isSet);
    for (int skill = 0; skill < Hero().maxSkill; ++skill)
        EXPECT_TRUE(Hero().IsSkillReady(skill)) << "every skill is ready at once";
}

// Health and starting attack are halved, while skills, combo length, weapon and skin are taken
// over unchanged.
TEST_F(HeroMoments, ACloneIsHalfThePlayersHeroWithItsWeaponAndSkills) {
    WieldSword(Rare, 2);
    StartAlone();
    const PlayerControl& clone = AddClone(TypeCharacter::Actor);
    EXPECT_FLOAT_EQ(clone.hp, Hero().hp / 2);
    EXPECT_FLOAT_EQ(clone.attackStart, Hero().attackStart / 2);
    EXPECT_EQ(clone.maxSkill, Hero().maxSkill);
    EXPECT_EQ(clone.maxComboAttack, Hero().maxComboAttack);
    EXPECT_EQ(clone.typeItemDetail, Rare);
    EXPECT_EQ(clone.ani->skin, Hero().ani->skin);
}

TEST_F(HeroMoments, AnOpponentWithoutAnArenaSkinCarriesARareOrANormalWeaponByHalves) {
    std::map<std::pair<TypeItemDetail, int>, int> builds;
    for (int i = 0; i < 400; ++i) {
        // The two numbers stand in for the player's health and attack, in that order, as the
        // mirror build below shows.
        const OpponentBuild build = OpponentBuild::Of({.skin_arena = 0}, 1, 1);
        ++builds[{build.weapon, build.maxComboAttack}];
    }
    // Just two builds may turn up: the weapon and its combo length belong together, so a rare
    // weapon with three blows would make a third entry.
    ASSERT_EQ(builds.size(), 2u);
    // Of 400 even draws 200 are expected, with a standard deviation of 10, so the margin of 40 is
    // four deviations. The inner parentheses keep the macro from splitting its arguments at the
    // comma inside the braces.
    EXPECT_NEAR((builds[{Rare, 4}]), 200, 40);
    EXPECT_NEAR((builds[{Normal, 3}]), 200, 40);
    const OpponentBuild legend = OpponentBuild::Of({.skin_arena = 2}, 1, 1);
    EXPECT_EQ(std::pair(legend.weapon, legend.maxComboAttack), std::pair(Legendary, 5));

    for (int i = 0; i < 100; ++i) {
        // A damage of "0" must not give a harmless opponent: the attack then lies between 20 and
        // 40. The build involves chance, hence the hundred tries.
        const float attack = OpponentBuild::Of({.damage = "0"}, 1000, 50).attack;
        ASSERT_GE(attack, 20);
        ASSERT_LE(attack, 40);
    }
    EXPECT_EQ(OpponentBuild::Of({.damage = ""}, 1000, 50).attack, 50);

    // The lobby's test switch: the player's own build, with every skill and a full combo.
    const OpponentBuild mirror = OpponentBuild::Mirror(1000, 50);
    EXPECT_EQ(
        std::tuple(mirror.hp, mirror.attack, mirror.maxSkill, mirror.maxComboAttack, mirror.skin),
        std::tuple(1000.f, 50.f, 4, 5, 3));
}

TEST_F(HeroMoments, ADashCoversSixUnitsEvenlyInAQuarterSecondAndShowsItsCoolDown) {
    StartAlone();
    PadSpy& pad = SpyOnPad();
    for (const bool left : {false, true}) {
        // Starting from zero lets the position be read as the distance covered.
        Hero().node().position.x = 0;
        Hero().FlipCharacter(left);
        // Waits out the 2.5 s cool-down of the previous dash, or the second one would be refused.
        AdvanceGame(2.6f);
        const float sign = left ? -1.f : 1.f;
        Hero().Dash();
        const double start = Time::PreciseNow();
        EXPECT_FLOAT_EQ(pad.dashCoolDown, 2.5f);
        AdvanceGame(0.14f);
        // The dash lasts 0.28 s. The share comes from the clock and not from the 0.14 s asked for,
        // because frames may end slightly later; at exactly 0.14 s it is a half, or 3 units.
        const double share = (Time::PreciseNow() - start) / 0.28;
        EXPECT_NEAR(HeroX(), sign * 6 * share, 0.01f) << left;
        EXPECT_TRUE(Hero().isProtect);
        // 0.14 + 0.16 = 0.30 s, just past the end, where both the movement and the protection must
        // have stopped.
        AdvanceGame(0.16f);
        EXPECT_NEAR(HeroX(), sign * 6, 0.01f) << left;
        EXPECT_FALSE(Hero().isProtect);
    }

    // A value no dash would report, so any message from the opponent's dash would overwrite it.
    pad.dashCoolDown = -1;
    PlayerControl& opponent = AddOpponent({});
    Step(2);
    opponent.Dash();
    EXPECT_TRUE(opponent.isDashing);
    EXPECT_EQ(pad.dashCoolDown, -1) << "the buttons show only the player's own";
}

TEST_F(HeroMoments, AWeakenedJumpLiftsOnlyWhatIsLeftOfItsForceForThreeAndAHalfSeconds) {
    StartAlone();
    // Measures one whole jump, from a standing hero to the landing, and returns how far it rose
    // above its starting height.
    const auto jumpHeight = [this] {
        Step(2);
        const float ground = Hero().node().position.y;
        float top = ground;
        Hero().Jump();
        // The jump does not begin at the call itself. This short wait covers the take-off; without
        // it the next wait could see isJumping still false and end at once.
        AdvanceUntil(
            [&] {
                top = std::max(top, Hero().node().position.y);
                return Hero().isJumping && Hero().grounded;
            },
            0.1f);
        AdvanceUntil(
            [&] {
                top = std::max(top, Hero().node().position.y);
                return !Hero().isJumping;
            },
            3);
        return top - ground;
    };
    const float full = jumpHeight();
    // The later checks divide by this height, so a hero that did not leave the ground must stop
    // the test here.
    ASSERT_GT(full, 1);

    DamageAttack weakening = Hit(1);
    weakening.isDecreaseJump = true;
    Hero().TakeDamage(weakening);
    const double weakened = Time::PreciseNow();
    // The height grows with the square of the take-off speed, so 85% of the force reaches 0.85 *
    // 0.85, about 72% of the height.
    EXPECT_NEAR(jumpHeight() / full, 0.85f * 0.85f, 0.03f);
    // The jump just measured used up part of the 3.4 s, so only the rest is waited for.
    AdvanceGame(static_cast<float>(weakened + 3.4 - Time::PreciseNow()));
    EXPECT_NEAR(jumpHeight() / full, 0.85f * 0.85f, 0.03f) << "still at 3.4 s";
    // This jump began while the weakness lasted and ended after it, so the next one must reach the
    // full height.
    ASSERT_GT(Time::PreciseNow(), weakened + 3.5);
    EXPECT_NEAR(jumpHeight() / full, 1, 0.03f);

    Hero().isProtectByItem = true;
    Hero().TakeDamage(weakening);
    EXPECT_NEAR(jumpHeight() / full, 1, 0.03f) << "protection wards it off";
}

TEST_F(HeroMoments, NoJumpOrSkillInTheMiddleOfAMoveButADashEvenInTheAir) {
    StartAlone();
    PlayerControl& hero = Hero();
    // Raises one state flag at a time and tries the moves against it. All five stop a jump.
    // Attacking is the one that lets a press through, because presses during a blow are counted
    // for the combo.
    const struct {
        const char* name;
        bool* flag;
        bool stopsSkills;
        bool stopsAttacks;
    } busy[] = {{"attacking", &hero.isAttacking, true, false},
                {"casting", &hero.isSkill, true, true},
                {"dashing", &hero.isDashing, true, true},
                {"looping", &hero.isSkillLoop, false, true},
                {"landing", &hero.isJumpDownAtk, false, true}};
    const std::string_view cast = hero.clips.GetNameSkill(hero.listSkillHero[0].typeName);
    for (const auto& [name, flag, stopsSkills, stopsAttacks] : busy) {
        Step(2);
        *flag = true;
        hero.Jump();
        // Not tried for the looping and landing states, so the table makes no claim about skills
        // there.
        if (stopsSkills) hero.UseSkill(0);
        Step(3);
        EXPECT_FALSE(hero.isJumping) << name;
        EXPECT_NE(hero.CurrentAnimation(), cast) << name;
        hero.countAttack = 0;
        hero.NormalAttack();
        EXPECT_EQ(hero.countAttack, stopsAttacks ? 0 : 1) << name;
        // The accepted press of the first row starts a real attack. Counter, flags and clip are
        // put back so that it does not block the next row.
        hero.countAttack = 0;
        *flag = false;
        hero.isAttacking = false;
        hero.PlayIdle();
    }

    Step(2);
    hero.Jump();
    // Waits until the hero is really off the ground, since both checks below are about the air.
    ASSERT_TRUE(AdvanceUntil([&] { return hero.isJumping; }, 0.2f));
    hero.UseSkill(0);
    EXPECT_FALSE(hero.isSkill) << "no skill in the air";
    hero.Dash();
    EXPECT_TRUE(hero.isDashing);
}

TEST_F(HeroMoments, TheDefeatComesThreeSecondsAfterTheFall) {
    StartAlone();
    ScreenSpy& screen = SpyOnScreen();
    Hero().TakeDamage(Hit(Hero().currentHP));
    // Measured on the real clock: the game runs at a fifth of its speed after the fall, so three
    // seconds of game time would take fifteen.
    const double fell = Time::RealNow();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    AdvanceUntil([&] { return Time::RealNow() >= fell + 2.95; }, 4);
    EXPECT_EQ(screen.results, std::vector<BattleResult>());
    EXPECT_FALSE(Audio::IsPlaying("sounds/gameOver"));
    AdvanceUntil([&] { return Time::RealNow() >= fell + 3.05; }, 1);
    EXPECT_EQ(screen.results, std::vector{BattleResult::defeat});
    EXPECT_TRUE(Audio::IsPlaying("sounds/gameOver"));
}

TEST_F(HeroMoments, AFallInTheTutorialGoesHomeAFifthOfASecondAfterTheSlowMotion) {
    StartAlone();
    // An empty scene is enough for the change to the menu to have something to load.
    Define("scenes/Menu", "<scene/>");
    Prefs::SetInt(Config::DataIntroStart, 0);
    // Far more than the health, so the hero dies at once and the tutorial's healing cannot save
    // it.
    Hero().TakeDamage(Hit(1e6f));
    const double fell = Time::RealNow();
    AdvanceUntil([&] { return Time::RealNow() >= fell + 3.1; }, 4);
    // At 3.1 s the tutorial is already marked as done, but the scene has not changed yet; that
    // follows by 3.25 s.
    EXPECT_EQ(Prefs::GetInt(Config::DataIntroStart), 1);
    EXPECT_EQ(Scene::Name(), Config::SCENE_GAMEPLAY);
    AdvanceUntil([&] { return Time::RealNow() >= fell + 3.25; }, 1);
    Step();
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
}

TEST_F(HeroMoments, TheVictorysBarShowsTheExperienceBeforeEachLevelUp) {
    DataControl::Ins->listNextExp = {100, 200, 300};
    StartAlone({.heroLevel = 1});
    ScreenSpy& screen = SpyOnScreen();
    Hero().totalExp = 60;
    Hero().SaveExp();
    // The 60 is banked by now. Clearing the total makes the next one hold new experience alone.
    Hero().totalExp = 0;
    using Bars = std::vector<std::pair<float, float>>;
    EXPECT_EQ(screen.expBars, (Bars{{60, 100}}));

    screen.expBars.clear();
    Hero().totalExp = 300;
    Hero().SaveExp();
    // 60 + 300 = 360. The first bar shows 360 of 100; paying 100 leaves 260 of 200, and paying 200
    // leaves the final 60, which gets no bar of its own.
    EXPECT_EQ(screen.expBars, (Bars{{360, 100}, {260, 200}}));
    EXPECT_EQ(Hero().level, 2);
    EXPECT_EQ(Hero().exp, 60);
}

TEST_F(HeroMoments, TakingOffLandingAndDashingEachHaveTheirSound) {
    StartAlone();
    Step(2);
    Hero().Jump();
    ASSERT_TRUE(AdvanceUntil([] { return Hero().isJumping; }, 0.2f));
    EXPECT_TRUE(Audio::IsPlaying("sounds/jumpup"));
    // The landing sound must not come with the take-off, so both are looked for at both moments.
    EXPECT_FALSE(Audio::IsPlaying("sounds/jupmdown"));
    ASSERT_TRUE(AdvanceUntil([] { return !Hero().isJumping; }, 3));
    EXPECT_TRUE(Audio::IsPlaying("sounds/jupmdown"));

    EXPECT_FALSE(Audio::IsPlaying("sounds/dash"));
    Hero().Dash();
    EXPECT_TRUE(Audio::IsPlaying("sounds/dash"));
}

TEST_F(HeroMoments, TheLandingStrikeIsDrawnOverTheGroundAndThenAmongTheFighters) {
    StartAlone();
    const auto drawnOn = [] { return Hero().ani->sortingLayer.rank; };
    const int land = Layers::Sorting("Land").rank;
    const int fighters = Layers::Sorting("Player").rank;
    // If the two layers had the same rank, the checks below would pass without any change of
    // layer.
    ASSERT_NE(land, fighters);
    EXPECT_EQ(drawnOn(), fighters);
    Press("Jump", 0.1f);
    Press("Attack", 0.05f);
    ASSERT_TRUE(AdvanceUntil([] { return Hero().isJumpDownAtk; }, 2));
    EXPECT_EQ(drawnOn(), land);
    ASSERT_TRUE(AwaitRest());
    EXPECT_EQ(drawnOn(), fighters);
}

TEST_F(HeroMoments, ASkillThatLetsTheHeroWalkSlowsItToFourFifthsEitherWay) {
    StartAlone({.hero = HeroType::Player2, .heroLevel = 20});
    Hero().node().position.x = -4;
    Hero().FlipCharacter(false);
    Step(2);
    const int whirl = 0;
    // The test relies on this skill allowing movement, so a change in the hero's data stops it
    // here with a clear reason.
    ASSERT_TRUE(Hero().listSkillHero[whirl].canMove);
    Hero().UseSkill(whirl);
    ASSERT_TRUE(Hero().isSkillLoop);
    // The way the player asks for, not the way the hero faced when the skill began.
    for (const auto& [button, sign] : {std::pair("MoveRight", 1.f), {"MoveLeft", -1.f}}) {
        const float from = HeroX();
        Input::Press(button);
        Advance(0.5f);
        Input::Release(button);
        // Half a second at 0.8 of the speed: a speed of 3.6 would give 1.44 units. The margin
        // leaves room for the frames around the press and release.
        EXPECT_NEAR(HeroX() - from, sign * 0.8f * Hero().moveSpeed2 * 0.5f, 0.15f) << button;
        EXPECT_EQ(Hero().FacingSign(), sign) << button;
    }
}

TEST_F(HeroMoments, TheSkillButtonShowsTheCutCoolDownAndOnlyThePlayersOwn) {
    StartAlone();
    PadSpy& pad = SpyOnPad();
    // The cuts are 0.30, 0.10 and 0.15 of the full length, and they add up: all three together
    // leave 0.45.
    const struct {
        HeroPerks perks;
        float share;
    } cases[] = {
        {{}, 1},
        {{.coolDownForge = 30}, 0.7f},
        {{.usingTimeControl = true}, 0.9f},
        {{.usingEffect = WeaponEffect::quickSkills}, 0.85f},
        {{.usingTimeControl = true, .usingEffect = WeaponEffect::quickSkills, .coolDownForge = 30},
         0.45f},
    };
    for (const auto& [perks, share] : cases) {
        // Frees the skill for the next row and must also clear its button at once.
        Hero().ResetCooldownSkill();
        EXPECT_EQ(pad.skillCoolDowns[1], 0);
        // The perks have to be in place before the cast, because the button is told the shortened
        // length at that moment.
        Hero().perks = perks;
        Hero().UseSkill(1);
        ASSERT_TRUE(Hero().isSkill) << share;
        EXPECT_NEAR(pad.skillCoolDowns[1], SkillCoolDown(1) * share, 0.001f) << share;
        // A new cast is refused while the last one still runs.
        ASSERT_TRUE(AwaitRest());
    }

    // Emptied so that a message caused by the opponent's cast or reset would be the first entry.
    pad.skillCoolDowns.clear();
    Hero().perks = {};
    PlayerControl& opponent = AddOpponent({});
    Step(2);
    opponent.UseSkill(0);
    ASSERT_TRUE(opponent.isSkill);
    opponent.ResetCooldownSkill();
    EXPECT_TRUE(pad.skillCoolDowns.empty());
}

TEST_F(HeroMoments, AHitIsCriticalForOneRollMoreThanItsRateAndALegendStunsNearlyHalfTheTime) {
    StartAlone();
    PlayerControl& hero = Hero();
    // Presses many times without letting time pass and returns how often the flag was set. The
    // counter is cleared before each press, so the combo's limit does not refuse it, and the flag
    // is read at once because the next press rolls anew.
    const auto share = [&](auto&& flag, int presses) {
        int count = 0;
        for (int press = 0; press < presses; ++press) {
            hero.countAttack = 0;
            hero.NormalAttack();
            count += flag() ? 1 : 0;
        }
        return static_cast<float>(count) / presses;
    };
    const auto critical = [&] { return hero.isCrit; };
    // Three standard deviations of 40,000 presses, so that one roll value more or less shows.
    const struct {
        // The results fit a roll from 0 to 99 that is critical when it is not above the rate: 0
        // gives 1%, 30 gives 31%, and 99 already gives certainty.
        float rate;
        float share;
        float slack;
    } rates[] = {{0, 0.01f, 0.0015f}, {30, 0.31f, 0.007f}, {99, 1, 0.0001f}};
    for (const auto& [rate, expected, slack] : rates) {
        hero.critRate = rate;
        EXPECT_NEAR(share(critical, 40000), expected, slack) << rate;
    }

    // One below the rate of 0, which still allows one roll in a hundred.
    hero.critRate = -1;
    hero.perks.usingEffect = WeaponEffect::stun;
    // The margin is a little over three standard deviations of 4,000 presses.
    EXPECT_NEAR(share([&] { return hero.isShock; }, 4000), 0.46f, 0.025f);
    EXPECT_EQ(hero.timeShock, 1);
    hero.perks.usingEffect = WeaponEffect::none;
    EXPECT_EQ(share([&] { return hero.isShock; }, 50), 0);
}

TEST_F(HeroMoments, AnOpponentsCriticalHitGrowsItsShareOfTheStep) {
    StartAlone();
    PlayerControl& opponent = AddOpponent({.damage = "200"});
    Step(2);
    opponent.critRate = 100;
    opponent.critHit = 50;
    opponent.NormalAttack();
    const float step = 1 + Hero().dataHero->normalAttacks[0].attPerMin / 100;
    EXPECT_TRUE(opponent.isCrit);
    // The opponent's share is taken first and the critical bonus multiplies the result: with a
    // step of 1, 200 * 0.35 = 70 becomes 105.
    EXPECT_FLOAT_EQ(opponent.attack, 200 * step * 0.35f * 1.5f);
}

TEST_F(HeroMoments, NoStepIsTakenInTheMiddleOfABlow) {
    StartAlone();
    Hero().NormalAttack();
    const float x = HeroX();
    // The button is held during the blow. The hero must neither move nor swap the attack for a
    // running clip.
    Input::Press("MoveRight");
    Step(5);
    Input::Release("MoveRight");
    EXPECT_EQ(HeroX(), x);
    EXPECT_EQ(Hero().CurrentAnimation(), Hero().clips.atk[0]);
}

TEST_F(HeroMoments, AHeroWhoFallsAfterTheWinNeitherDiesOnScreenNorLoses) {
    StartAlone();
    ScreenSpy& screen = SpyOnScreen();
    // The battle is won before the hit lands. The hero still counts as dead, but the fall must not
    // start its clip, change the state or report a result.
    Hub().gameState = GameState::win;
    Hero().TakeDamage(Hit(1e6f));
    EXPECT_TRUE(Hero().isDead);
    // Longer than the three seconds after which a defeat would be reported.
    Advance(4);
    EXPECT_NE(Hero().CurrentAnimation(), Hero().clips.aniDie);
    EXPECT_EQ(Hub().gameState, GameState::win);
    EXPECT_EQ(screen.results, std::vector<BattleResult>());
}

TEST_F(HeroMoments, ABonusDamageIsAShareOfTheAttackForItsTime) {
    StartAlone();
    Hero().attackStart = 240;
    // 25% of 240 is 60, held for two seconds of game time; the checks look at 1.95 s and 2.05 s.
    Hero().SetBonusDamage(25, 2);
    EXPECT_FLOAT_EQ(Hero().bonusAttack, 60);
    AdvanceGame(1.95f);
    EXPECT_FLOAT_EQ(Hero().bonusAttack, 60);
    AdvanceGame(0.1f);
    EXPECT_EQ(Hero().bonusAttack, 0);
}

TEST_F(HeroMoments, EachHitShowsWhatItTookAndTheBarWhatIsLeft) {
    StartAlone();
    HudSpy& hud = SpyOnHud();
    PlayerControl& hero = Hero();
    hero.currentHP = hero.hp = 1000;
    hero.perks.decreaseDmg = 20;

    hero.TakeDamage(Hit(100));
    // Without canHurt the hit is ignored: it takes no health and shows no number.
    hero.TakeDamage({.damage = 300});
    // A skill goes past the armour, so the full 300 is taken and shown as critical.
    hero.TakeDamage({.damage = 300, .canHurt = true, .isSkill = true, .isCrit = true});
    hero.TakeDamage(Hit(0));
    // 1000 - 80 - 300 = 620. The hit of zero changes nothing and shows no number either.
    EXPECT_FLOAT_EQ(hud.bar, 0.62f);
    hero.TakeDamage(Hit(5000));
    // The last number is the 620 that was left, not the 4000 that remain of the hit after armour.
    EXPECT_EQ(hud.numbers, (std::vector<HudSpy::Number>{{80, false}, {300, true}, {620, false}}));
    EXPECT_EQ(hud.bar, 0);
}

TEST_F(HeroMoments, TheHurtFlashLastsAFifthAndTheBloodOnTheScreenAFifthOfASecond) {
    // Frames of a hundredth of a second are needed to tell the two endings, 0.18 s and 0.2 s,
    // apart. The samples fall at 0.17, 0.19 and 0.21 s.
    fps = 100;
    StartAlone();
    Hero().TakeDamage(Hit(10));
    AdvanceGame(0.17f);
    EXPECT_GT(Hero().ani->look.flash, 0);
    EXPECT_TRUE(Hub().screen->imgBlood->IsActiveSelf());
    AdvanceGame(0.02f);
    EXPECT_EQ(Hero().ani->look.flash, 0) << "0.18 s after the hit";
    EXPECT_TRUE(Hub().screen->imgBlood->IsActiveSelf());
    AdvanceGame(0.02f);
    EXPECT_FALSE(Hub().screen->imgBlood->IsActiveSelf()) << "0.2 s after the hit";
}

TEST_F(HeroMoments, AStunnedHerosWordRisesAUnitOverTwoSeconds) {
    StartAlone();
    const Template& word = Hub().prefabControl->txtShock;
    Hero().TakeDamage({.damage = 1, .canHurt = true, .isShock = true, .timeShock = 5});
    ASSERT_EQ(ObjectPool::CountSpawned(word), 1);
    // The word comes from a pool, so its spawned count tells when it appears and when it is given
    // back.
    const Node& shown = *ObjectPool::GetSpawned(word)[0];
    const Vec2 from = shown.position;
    EXPECT_NEAR(from.x, Hero().posHeal->WorldPosition().x, 0.01f);
    // Sampled just before the two seconds are over, because afterwards the word is back in the
    // pool.
    AdvanceGame(1.95f);
    ASSERT_EQ(ObjectPool::CountSpawned(word), 1);
    EXPECT_NEAR(shown.position.y - from.y, 1, 0.02f);
    EXPECT_NEAR(shown.position.x, from.x, 0.001f);
    AdvanceGame(0.1f);
    EXPECT_EQ(ObjectPool::CountSpawned(word), 0);

    const Node& stars = *Hero().node().Find("Stunned");
    EXPECT_TRUE(stars.IsActiveSelf());
    // 1.95 + 0.1 + 2.9 = 4.95 s, shortly before the stun of five seconds ends. The stars stay for
    // the whole stun, well after the word has gone.
    AdvanceGame(2.9f);
    EXPECT_TRUE(stars.IsActiveSelf());
    EXPECT_TRUE(Hero().isShocked);
    AdvanceGame(0.1f);
    EXPECT_FALSE(stars.IsActiveSelf());
    EXPECT_FALSE(Hero().isShocked);
}

TEST_F(HeroMoments, AFallenCloneBlinksFourTimesAndIsGoneAfterOnePointTwoSeconds) {
    StartAlone();
    const Ref clone = &AddClone(TypeCharacter::Actor);
    clone->TakeDamage(Hit(clone->currentHP));
    // Held as a Ref because the figure goes away together with the clone.
    const Ref<AnimatedFigure> figure = clone->ani;
    std::vector<float> alphas;
    for (int frame = 0; frame < 8; ++frame) {
        // The visibility changes every 0.15 s. Starting at 0.07 s puts each sample near the middle
        // of a phase, away from the switches; the eighth falls at 1.12 s.
        AdvanceGame(frame == 0 ? 0.07f : 0.15f);
        // Stops the test before the next line reads the colour of a figure that no longer exists.
        ASSERT_TRUE(clone) << frame;
        alphas.push_back(figure->color.a);
    }
    EXPECT_EQ(alphas, (std::vector<float>{0, 1, 0, 1, 0, 1, 0, 1}));
    // 1.22 s after the fall, just past the eight phases of 0.15 s.
    AdvanceGame(0.1f);
    EXPECT_FALSE(clone);
}

TEST_F(HeroMoments, AFallenOpponentEmptiesItsBarAndLosesThreeSecondsLater) {
    StartAlone();
    PlayerControl& opponent = AddOpponent({});
    HudSpy& hud = SpyOnHud();
    ScreenSpy& screen = SpyOnScreen();
    opponent.TakeDamage(Hit(opponent.currentHP / 4));
    EXPECT_FLOAT_EQ(hud.enemyBar, 0.75f);
    // Still the spy's starting value: nothing was sent to the player's bar.
    EXPECT_EQ(hud.bar, -1) << "the player's own bar stays";
    // An eighth of the full health on top of three quarters gives 0.875.
    opponent.AddtoHP(opponent.hp / 8);
    EXPECT_FLOAT_EQ(hud.enemyBar, 0.875f);
    EXPECT_EQ(hud.bar, -1);
    opponent.TakeDamage(Hit(opponent.currentHP));
    EXPECT_EQ(hud.enemyBar, 0);
    const double fell = Time::RealNow();
    AdvanceUntil([&] { return Time::RealNow() >= fell + 2.95; }, 4);
    EXPECT_EQ(screen.results, std::vector<BattleResult>());
    AdvanceUntil([&] { return Time::RealNow() >= fell + 3.05; }, 1);
    EXPECT_EQ(screen.results, std::vector{BattleResult::victory});
}

TEST_F(HeroMoments, ARevivedHeroIsSafeForThreeSeconds) {
    StartAlone();
    SpyOnScreen();
    Hero().TakeDamage(Hit(Hero().currentHP));
    // Lets the three seconds after the fall pass first, so the revival comes after the delayed
    // ending and not during it.
    Advance(3.2f);
    Hero().MoreLive(0.5f);
    // The health given back is cut to a whole number, like other healing by share.
    EXPECT_EQ(Hero().currentHP, std::trunc(Hero().hp * 0.5f));
    AdvanceGame(2.9f);
    EXPECT_TRUE(Hero().isProtect);
    AdvanceGame(0.2f);
    EXPECT_FALSE(Hero().isProtect);

    // A dash ends whatever protection there is.
    Hero().MoreLive(1);
    AdvanceGame(0.5f);
    Hero().Dash();
    AdvanceGame(0.3f);
    // 0.8 s after the revival. The protection would have lasted 2.2 s longer, but the end of the
    // dash clears it: both use the same flag.
    EXPECT_FALSE(Hero().isProtect);
}

TEST_F(HeroMoments, ALossOfAShareIsWholeAndNeverKills) {
    StartAlone();
    Hero().moveSpeed = 3;
    Hero().UpdateSpeed();
    // The speed used for moving is 1.2 times the base value and is worked out by UpdateSpeed, so a
    // change to moveSpeed needs that call.
    EXPECT_FLOAT_EQ(Hero().moveSpeed2, 3.6f);

    Hero().hp = 1000.9f;
    Hero().currentHP = 100;
    Hero().RemovetoHPPer(0.35f);
    // 350.315 is cut to 350, and 100 - 350 = -250. The loss does not stop at zero and does not
    // start a death, so health can be negative while the hero is alive.
    EXPECT_FLOAT_EQ(Hero().currentHP, -250);
    EXPECT_FALSE(Hero().isDead);
}

TEST_F(HeroMoments, ADefeatsExperienceGrowsByTheForgeTheStageAndTheCombo) {
    StartAlone();
    HudSpy& hud = SpyOnHud();
    // The combo comes from the display, the stage from the map and the forge from the perks. These
    // are the numbers 5, 2 and 10 that ExperienceTest.cpp gives to WeighExp, with the same result.
    hud.comboHits = 5;
    MapControl::Ins->stage = 2;
    Hero().perks.expForge = 10;
    Hero().totalExp = 0;
    // The event carries the raw experience of the defeated enemy; the hero weighs it and adds it
    // to its total.
    EventDispatcher::PostEvent(EventID::LevelUp, 100.0f);
    EXPECT_NEAR(Hero().totalExp, 123.92f, 0.001f);

    const int scoreBefore = Hero().score;
    const int shownBefore = hud.scoreShown;
    Hero().AddScore(3);
    Hero().currentHP = Hero().hp;
    Hero().AddScoreWhenWaveEnd();
    // 3 points plus 100 for full health.
    EXPECT_EQ(Hero().score, scoreBefore + 103);
    // Both ways of scoring refresh the display, once each.
    EXPECT_EQ(hud.scoreShown, shownBefore + 2);
}

}  // namespace
}  // namespace korvel
