/*
 * Prepares a `PlayerControl` for one of three roles: the player's own hero, the arena opponent or
 * a weaker clone of the player. `LoadDataHero` builds the first from the stored record, the worn
 * items and the boosters. `InitAIPVP` and `InitAI` then derive the other two from that hero's
 * finished values through `PlayerMain`, so the player's hero has to be loaded before them.
 */
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "game/battle/hero/Boosters.h"
#include "game/battle/hero/HeroStats.h"
#include "game/battle/hero/OpponentBuild.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/hub/StatCurves.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

namespace {

/// The tutorial lends the hero this level, so that every skill can be tried.
constexpr int tutorialLevel = 39;
// Scales both the clone's attack and its health: a player with 1000 health and 200 attack gets a
// clone with 500 and 100.
constexpr float cloneStrength = 0.5f;
constexpr Color cloneMarker{0, 1, 0, 1};
constexpr Vec2 underTheFeet{0, -0.23f};
constexpr int boosterDailyQuest = 2;

/// Only those that find a slot on the pad count for the quests.
void ShowBoosters(const std::vector<int>& ids) {
    const DataItem& catalogue = DataControl::Ins->dataItem;
    for (const int id : ids) {
        if (!GameManager::Ins->inputControl->ShowBooster(catalogue.FindBoster(id)->icon)) return;
        EventDispatcher::PostEvent(EventID::DailyQuest, boosterDailyQuest);
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::UseBooster);
    }
}

}  // namespace

// The hero that the other roles are measured against; the hub and its spawn manager must already
// hold one.
PlayerControl& PlayerControl::PlayerMain() {
    return *GameManager::Ins->spawnManager->playerControl;
}

void PlayerControl::LoadDataHero() {
    LoadSkills();
    for (Skill& skill : listSkillHero) {
        // Dated one cooldown before time zero, so a skill of 8 seconds gets -8 and counts as
        // recovered from the start.
        skill.usedTime = -skill.timeCoolDown;
        skill.usedTimeBoss2 = 0;
    }
    // Needs the `dataHero` that `LoadSkills` sets, and sets the `level` that the next two lines
    // read.
    LoadStats();
    nextExp = DataControl::Ins->GetNextExp(level);
    maxSkill = CountUnlockedSkills(listSkillHero, level);
    maxComboAttack = comboLength;

    ShowOnScreen();
    // Registered in this role alone, so an opponent or a clone gains no experience through this
    // event.
    EventDispatcher::RegisterListener<float>(EventID::LevelUp, *this,
                                             [this](float value) { AddEXP(value); });
}

void PlayerControl::LoadSkills() {
    dataHero = DataControl::Ins->LoadDataHero(heroType);
    listSkillHero = dataHero->dataSkill.listSkill;
}

void PlayerControl::LoadStats() {
    HeroInfo2& record = dataHero->LoadRecord();
    const DataItem2 bag = DataItem2::Load();
    // Runs before the equipment is summed, so that an item no longer in the bag lends no stats.
    DropMissingItems(record, bag);
    // The stats keep the stored level; the skills and the experience follow the tutorial's loan.
    level = IsTutorialBattle() ? tutorialLevel : record.currentLevel;
    exp = record.exp;

    const Equipment equipment = SumEquipment(record, bag, *DataControl::Ins);
    // Null when no weapon is worn; the hero then counts as `Normal` and wears skin 0.
    const ItemInfo* weapon = equipment.weapon;
    typeItemDetail = weapon ? weapon->typeItemDetail : TypeItemDetail::Normal;
    WearSkin(weapon ? static_cast<int>(weapon->skin) : 0);
    perks = equipment.perks;
    GameManager::Ins->inputControl->ClearBoosters();
    // The perks must be in place by now, as the boosters work with them and `ExtraHealth` is read
    // from them below. In the arena no booster is used up.
    if (BattleMode() != ModeGame::Arena) ShowBoosters(Boosters::UseTicked(perks));

    // Has to follow the weapon's own grade above, which would otherwise overwrite it.
    if (IsTutorialBattle()) typeItemDetail = TypeItemDetail::Legendary;

    const HeroStats stats = TotalStats(*dataHero, record.currentLevel, equipment.stats);
    // `hp` is the full health and `currentHP` what is left of it, so loading the stats also heals
    // the hero.
    currentHP = hp = stats.hp + perks.ExtraHealth();
    attack = attackStart = stats.attack;
    critHit = stats.critHit;
    critRate = stats.critRate;
    Log::Debug("rateBosnus2 {}", equipment.stats.critRate);
    Log::Debug("rate2 {}", StatCurves::GetCritRate(level, dataHero->critRateStart));
}

void PlayerControl::ShowOnScreen() {
    BattleScreen& screen = *GameManager::Ins->screen;
    BattleHud& hud = *GameManager::Ins->uiGamePlay;
    const bool inArena = BattleMode() == ModeGame::Arena;
    screen.isRevied = false;
    hud.UpdateHero(dataHero->iconHero, inArena ? screen.PlayerName() : dataHero->nameHero);
    hud.LoadUsePet();
    ShowHealth();
    CheckShowIconMe();
}

// Takes health, attack, skills and looks from an `OpponentBuild`, which is given the player's own
// `hp` and `attackStart` in both cases. `isEnemy` set here is also what lets `SetLayer` put a
// marker under the feet.
void PlayerControl::InitAIPVP() {
    const ArenaMatch& match = *ArenaMatch::Ins;
    const PlayerControl& player = PlayerMain();
    const OpponentBuild build =
        match.isTest ? OpponentBuild::Mirror(player.hp, player.attackStart)
                     : OpponentBuild::Of(match.enemyInfo, player.hp, player.attackStart);
    isEnemy = true;
    currentHP = hp = build.hp;
    attackStart = build.attack;
    maxSkill = build.maxSkill;
    maxComboAttack = build.maxComboAttack;
    typeItemDetail = build.weapon;
    WearSkin(build.skin);
    CheckShowIconMe();
    GameManager::Ins->uiGamePlay->LoadUsePetEnemy(match.isTest);
}

void PlayerControl::LoadDataHeroAI() {
    LoadSkills();
    // The opponent's cooldowns run on `usedTimeBoss2`, which `LoadDataHero` leaves at 0, instead
    // of the player's `usedTime`.
    for (Skill& skill : listSkillHero) skill.usedTimeBoss2 = -skill.timeCoolDown;
    const HeroStats stats = TotalStats(*dataHero, level);
    critHit = stats.critHit;
    critRate = stats.critRate;
    GameManager::Ins->uiGamePlay->UpdateHeroEnemy(dataHero->iconHero,
                                                  ArenaMatch::Ins->enemyInfo.username);
    // Health is not computed in this method, so the bar shows whatever `hp` and `currentHP` hold
    // already.
    ShowHealth();
}

void PlayerControl::InitAI() {
    const PlayerControl& player = PlayerMain();
    isAI = true;
    dataHero = DataControl::Ins->LoadDataHero(heroType);
    // The skills are the player's, while the hero data comes from the clone's own `heroType`.
    listSkillHero = player.listSkillHero;
    attackStart = player.attackStart * cloneStrength;
    CopyPlayersTraining();
    WearSkin(player.skillIndex);
    // Comes after `isAI` is set, which decides the marker's colour.
    CheckShowIconMe();
}

void PlayerControl::CopyPlayersTraining() {
    const PlayerControl& player = PlayerMain();
    const bool unlockAll = GameManager::Ins->isTest;
    // Starts from the player's full `hp` and not from `currentHP`, so a wounded player's clone is
    // no weaker.
    currentHP = hp = player.hp * cloneStrength;
    // The hub's test switch opens every skill, the whole combo and the best weapon grade, whatever
    // the player has reached.
    maxSkill = unlockAll ? static_cast<int>(player.listSkillHero.size()) : player.maxSkill;
    maxComboAttack = unlockAll ? comboLength : player.maxComboAttack;
    typeItemDetail = unlockAll ? TypeItemDetail::Legendary : player.typeItemDetail;
}

// The index is kept because a clone reads it from the player to dress alike.
void PlayerControl::WearSkin(int index) {
    skillIndex = index;
    SetSkin(DataControl::Ins->FindSkin(heroType, index));
}

void PlayerControl::CheckShowIconMe() {
    iconMe->node().SetActive(BattleMode() == ModeGame::Arena && !IsEnemySide());
    iconMe->color = isAI ? cloneMarker : white;
}

void PlayerControl::SetLayer() {
    if (!isEnemy) return;
    ObjectPool::Spawn(GameManager::Ins->prefabControl->posPlayer, node(), underTheFeet);
}

}  // namespace korvel
