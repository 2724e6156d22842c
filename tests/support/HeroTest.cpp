/*
 * Builds fights around the player's hero and records what comes of them. StartAlone loads the
 * battle and starts noting clips; opponents, clones, dummies and spies are added to that running
 * battle. The spies take the place of the hub's screen, display and pad, so what the game tells
 * these through the hub reaches the test instead.
 */
#include "support/HeroTest.h"

#include "engine/animation/AnimatedFigure.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/MapControl.h"

namespace korvel {

namespace {

// Given to the player's hero, to clones and to added opponents, so that the damage a test expects
// does not hang on chance.
constexpr float noCriticalHits = -1;

// Spawns the hero's prefab from the pool and leaves it idle. The side, the stats and the AI are up
// to the caller.
PlayerControl& AddDriverless(HeroType type, Vec2 position) {
    auto& hero =
        ObjectPool::Spawn<PlayerControl>(DataControl::Ins->FindHero(type)->prefab, position);
    hero.ReplaceDriver("");
    hero.PlayIdle();
    hero.canChangeAni = true;
    return hero;
}

}  // namespace

void HeroTest::StartAlone(const BattleShortcut& battle) {
    StartBattle(battle);
    DisarmCheckpoint();
    Step(2);
    Hero().critRate = noCriticalHits;
    // Connected after the battle has loaded and run its first frames, so clips started before then
    // are not in the list.
    Hero().ani->started.Connect(Hero(), [this](const std::string& clip) {
        if (clip != Hero().clips.aniNormal && clip != Hero().clips.aniMove) started.push_back(clip);
    });
}

PlayerControl& HeroTest::MeetInArena(HeroType opponent) {
    StartAlone({.mode = ModeGame::Arena, .heroLevel = 20, .opponent = opponent});
    Director().StopItemArena();
    Hero().currentHP = Hero().hp = 1e6f;
    return *Director().playerControlEnemy;
}

void HeroTest::WieldSword(TypeItemDetail rarity, int id, int star) {
    DataItem2 bag = DataItem2::Load();
    bag.Add(id, TypeItem::WeaponSwood, rarity, 0, star);
    bag.Save();
    HeroInfo& hero = *DataControl::Ins->FindHero(HeroType::Player1);
    // The slot refers to the sword by the id of the last entry in the list, which relies on Add
    // having appended it.
    hero.LoadRecord().SetSlot(0, true, bag.listData.back().id);
    hero.SaveRecord();
}

PlayerControl& HeroTest::AddOpponent(const LeaderboardArenaInfo& record, float distance) {
    MapControl::Ins->modeGame = ModeGame::Arena;
    ArenaMatch::Ins = Scene::Create("Match").Add<ArenaMatch>();
    // The match gets its record before it is asked which hero to bring.
    ArenaMatch::Ins->enemyInfo = record;
    PlayerControl& opponent =
        AddDriverless(ArenaMatch::Ins->OpponentHero(), Hero().node().position + Vec2(distance, 0));
    Director().playerControlEnemy = opponent;
    opponent.InitAIPVP();
    opponent.SetupEnemy();
    opponent.LoadDataHeroAI();
    // Set after the hero's data is loaded, so that the loading cannot replace it.
    opponent.critRate = noCriticalHits;
    return opponent;
}

PlayerControl& HeroTest::AddClone(TypeCharacter side, float distance) {
    PlayerControl& clone =
        AddDriverless(Hero().heroType, Hero().node().position + Vec2(distance, 0));
    clone.typeCharacter = side;
    // The side is settled before InitAI, and only a clone on the enemy's side goes through the
    // enemy setup.
    if (side == TypeCharacter::Enemy) clone.SetupEnemy();
    clone.InitAI();
    clone.critRate = noCriticalHits;
    return clone;
}

BaseCharacterController& HeroTest::AddDummy(float attack, TypeCharacter side) {
    auto& dummy = Scene::Create("Dummy").Add<BaseCharacterController>();
    dummy.typeCharacter = side;
    dummy.currentHP = dummy.hp = 1000;
    dummy.attack = attack;
    return dummy;
}

void HeroTest::Strike(PlayerControl& victim, BaseCharacterController& attacker) {
    // A narrow box, 0.2 by 1, set one unit above the victim's position. It stays for a single
    // frame, and the step after Destroy lets its removal take effect before the test goes on.
    Node& box = Build(R"(<node use="styles/battle/enemy-attack"><Box size="0.2 1"/></node>)");
    box.position = victim.node().position + Vec2(0, 1);
    ArmAttack(box, &attacker);
    Step();
    box.Destroy();
    Step();
}

ScreenSpy& HeroTest::SpyOnScreen() {
    auto& spy = Scene::Create("ScreenSpy").Add<ScreenSpy>();
    // The spy takes over the real screen's parts, because code that reaches for them through the
    // hub will find the spy there.
    const BattleScreen& real = *Hub().screen;
    spy.imgDirection = real.imgDirection;
    spy.imgBlood = real.imgBlood;
    spy.warning = real.warning;
    spy.imgDark = real.imgDark;
    spy.imgDark2 = real.imgDark2;
    spy.imgXich = real.imgXich;
    Hub().screen = spy;
    return spy;
}

HudSpy& HeroTest::SpyOnHud() {
    auto& spy = Scene::Create("HudSpy").Add<HudSpy>();
    Hub().uiGamePlay = spy;
    return spy;
}

PadSpy& HeroTest::SpyOnPad() {
    auto& spy = Scene::Create("PadSpy").Add<PadSpy>();
    Hub().inputControl = spy;
    return spy;
}

bool HeroTest::AwaitRest(const PlayerControl& hero) {
    // All three must be clear at the same check; a hero still busy after 10 seconds gives false.
    return AdvanceUntil([&] { return !hero.isAttacking && !hero.isJumping && !hero.isDashing; },
                        10);
}

}  // namespace korvel
