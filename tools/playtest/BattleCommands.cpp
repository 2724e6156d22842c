/*
 * Playtest commands that start a battle, change it while it runs, and wait for or test its state,
 * with PrintBattle to describe it. They reach the battle through GameManager::Ins, which is null
 * outside one, so handlers first require a battle or wait for the hero. Conditions that take time
 * go through Playtest::WaitUntil, and one that is not met in time becomes a Failure that tells the
 * actual state.
 */
#include "playtest/BattleCommands.h"

#include <list>

#include "engine/base/Lists.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/heroes/HeroesData.h"
#include "game/core/progress/DataListMap.h"
#include "game/devtools/BattleShortcut.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

// Heroes are numbered from 1 and `End` follows the last, so with `End` at 10 there would be 9.
constexpr int heroCount = static_cast<int>(HeroType::End) - 1;
constexpr int highestLevel = stageCount * levelsPerStage;
constexpr size_t skillButtonCount = 4;

void RequireBattle() {
    if (!GameManager::Ins) throw Failure("no battle is running");
}

// Throws when no battle is running, so callers may use the result without a test. The battle can
// go while a command waits, so ask again after a wait instead of keeping the reference.
GameManager& Hub() {
    RequireBattle();
    return *GameManager::Ins;
}

/// By its name or its number.
template <NamedEnum T>
T TakeEnum(Arguments& arguments) {
    const std::string word = arguments.TakeText();
    std::string known;
    for (const EnumNames::Entry& entry : NamesOf(T{}).Entries()) {
        // A word that is no number parses to an empty optional, which equals no value, so it can
        // match by name only.
        if (word == entry.name || ParseNumber<int>(word) == entry.value)
            return static_cast<T>(entry.value);
        // Collected along the way for the failure message; by the end of the loop it lists every
        // name.
        known += fmt::format(" {}", entry.name);
    }
    throw Failure("expected one of" + known);
}

ModeGame TakeMode(Arguments& arguments) {
    // Tried first, because TakeEither throws on a word that is neither of its two.
    if (arguments.Accept("arena")) return ModeGame::Arena;
    return arguments.TakeEither("campaign", "survival") ? ModeGame::Campaign : ModeGame::Servival;
}

HeroType TakeHero(Arguments& arguments) {
    return static_cast<HeroType>(arguments.TakeInt(1, heroCount));
}

// Battle and Restart end with this, so that the script's next line finds a battle that can be
// played.
void AwaitHero(Playtest& test) {
    if (!test.WaitUntil(IsBattlePlayable, 10)) throw Failure("the hero never appeared");
}

void Battle(Playtest& test, Arguments& arguments) {
    BattleShortcut battle;
    battle.mode = TakeMode(arguments);
    battle.hero = TakeHero(arguments);
    // The third word depends on the mode: `battle arena 2 3` sets hero 2 against hero 3, while
    // `battle campaign 2 61 30` puts hero 2, at hero level 30, into level 61.
    if (battle.mode == ModeGame::Arena) {
        battle.opponent = TakeHero(arguments);
    } else {
        battle.level = arguments.TakeInt(1, highestLevel);
    }
    if (arguments.HasMore()) battle.heroLevel = arguments.TakeInt(1, highestLevel);
    LoadBattle(battle);
    AwaitHero(test);
}

void Restart(Playtest& test, Arguments& /*arguments*/) {
    RequireBattle();
    RestartBattle();
    AwaitHero(test);
}

void Auto(Playtest& /*test*/, Arguments& arguments) {
    Hub().inputControl->AutoFight(arguments.TakeEither("on", "off"));
}

void Spawn(Playtest& /*test*/, Arguments& arguments) {
    RequireBattle();
    const auto kind = TakeEnum<EnemyType>(arguments);
    const int level = arguments.TakeInt(1, 1000);
    // Without the word the enemy is a common one; HasMore is asked first because TakeEither throws
    // when nothing is left.
    const bool isMiniBoss = arguments.HasMore() && arguments.TakeEither("elite", "common");
    if (!SpawnExtraEnemy(kind, level, isMiniBoss)) throw Failure("the catalogue has no such enemy");
}

void Pet(Playtest& /*test*/, Arguments& arguments) {
    RequireBattle();
    ChargePet(static_cast<TypePet>(arguments.TakeInt(1, static_cast<int>(TypePet::pet3))));
}

void State(Playtest& test, Arguments& arguments) {
    const auto state = TakeEnum<GameState>(arguments);
    // The battle is looked up afresh at each test, so if it goes away during the wait the command
    // fails with that reason.
    if (!test.WaitUntil([&] { return Hub().gameState == state; }, arguments.TakeSeconds()))
        throw Failure(fmt::format("the battle's state is {}", NameOf(Hub().gameState)));
}

void Enemies(Playtest& test, Arguments& arguments) {
    const int count = arguments.TakeInt(0, 1000);
    // Exactly that many, not at most: a count of 0 waits until the field is empty. The signed size
    // matches the type of `count`.
    const auto isMet = [&] { return std::ssize(LivingEnemies()) == count; };
    if (!test.WaitUntil(isMet, arguments.TakeSeconds()))
        throw Failure(fmt::format("{} enemies are alive", LivingEnemies().size()));
}

void Damage(Playtest& test, Arguments& arguments) {
    const std::string expected = arguments.TakeText();
    AwaitHero(test);
    const std::string damage = Numbers::F0(Hub().spawnManager->playerControl->attackStart);
    // Compared as text, so the script must write the number just as Numbers::F0 does.
    if (damage != expected) throw Failure("the hero's damage is " + damage);
}

void Health(Playtest& test, Arguments& arguments) {
    const int least = arguments.TakeInt(0, 100);
    // After the battle is decided too, as a victory leaves the hero what health he had.
    if (!GameManager::Ins || !Hub().spawnManager->playerControl) AwaitHero(test);
    const PlayerControl& hero = *Hub().spawnManager->playerControl;
    // 45 of 60 health is a share of 75, which passes `health 75` but not `health 76`.
    const float share = 100 * hero.currentHP / hero.hp;
    if (share < static_cast<float>(least))
        throw Failure(fmt::format("the hero has {:.1f}% of his health", share));
}

/// Every list that `skills` gave, kept for as long as the script runs: the hero, and any clone
/// of it, hold theirs by reference.
std::list<std::vector<Skill>> taughtSkills;

/// The catalogue's record of that skill, or one of the script's own for a skill that has no
/// button: ready every second, at full attack, with the kit's icon. Either is usable at once.
Skill TaughtSkill(const PlayerControl& hero, int typeName) {
    const std::vector<Skill>& known = hero.dataHero->dataSkill.listSkill;
    // Returns a copy, so Skills can change the unlock level and the time of use without touching
    // the catalogue.
    if (const Skill* skill = FindBy(known, &Skill::typeName, typeName)) return *skill;
    Skill skill;
    skill.typeName = typeName;
    skill.timeCoolDown = 1;
    skill.dataLevel = {{{100}}};
    const int kit = static_cast<int>(hero.heroType);
    skill.icon = Picture(fmt::format("core/icons/skills/hero{}-skill{}", kit, typeName));
    return skill;
}

void Skills(Playtest& test, Arguments& arguments) {
    AwaitHero(test);
    PlayerControl& hero = *Hub().spawnManager->playerControl;
    std::vector<Skill> skills;
    // The body runs at least once, so `skills` without a type fails in TakeInt instead of emptying
    // the hero's list. A fifth type is refused before it is read.
    do {
        if (skills.size() == skillButtonCount) throw Failure("the pad has only four skill buttons");
        Skill& skill = skills.emplace_back(TaughtSkill(hero, arguments.TakeInt(1, skillsPerKit)));
        skill.levelUnlock = 0;
        // With a cooldown of 8 the skill counts as last used at -8, a full cooldown before time 0.
        skill.usedTime = -skill.timeCoolDown;
    } while (arguments.HasMore());
    // A std::list does not move its elements when it grows, so lists handed out by earlier
    // `skills` commands stay valid for whoever still refers to them.
    hero.listSkillHero = taughtSkills.emplace_back(std::move(skills));
    hero.maxSkill = static_cast<int>(hero.listSkillHero.size());

    // The pad gets a copy of the hero's skill data with only the list replaced, the same list that
    // the hero was just given, so that buttons and hero agree.
    DataSkillInGame pad = hero.dataHero->dataSkill;
    pad.listSkill = taughtSkills.back();
    Hub().inputControl->LoadSkill(hero.level, pad);
}

// Heroes are drawn facing right and enemies facing left, so that a turn means the other way.
void PrintFighter(std::string_view role, const BaseCharacterController& fighter,
                  bool drawnFacingRight) {
    const Node& node = fighter.node();
    // For an enemy, drawn facing left, a sign of 1 means it still faces left and -1 that it was
    // turned to the right. For a hero the same signs mean right and left.
    const bool facesRight = (fighter.FacingSign() > 0) == drawnFacingRight;
    fmt::print("{}: {} health {:.0f}/{:.0f} at {:.2f} {:.2f}, {}, facing {}\n", role, node.name,
               fighter.currentHP, fighter.hp, node.position.x, node.position.y,
               fighter.CurrentAnimation(), facesRight ? "right" : "left");
}

const Command commands[] = {
    {"battle MODE HERO N [HEROLEVEL]",
     "straight into campaign level N, survival wave N, or the arena against hero N", Battle},
    {"damage N", "waits for the hero, who must go into the fight with that damage", Damage},
    {"health PERCENT", "fails unless the hero has at least that share of his health", Health},
    {"restart", "starts the running battle again", Restart},
    {"auto on|off", "auto-fight", Auto},
    {"spawn KIND LEVEL [elite]", "one more enemy, such as enemy2 or boss1; elite for a mini-boss",
     Spawn},
    {"skills TYPE...",
     "gives the hero these skills of its kit, on Skill1 onwards, such as 3 for a skill without a "
     "button",
     Skills},
    {"pet N", "equips it and fills its gauge; `tap Pet` summons it half a second later", Pet},
    {"state playing|win|gameover SECONDS", "waits for the battle to be in that state", State},
    {"enemies COUNT SECONDS", "waits for exactly that many to be alive", Enemies},
};

}  // namespace

void PrintBattle() {
    if (!GameManager::Ins) return;
    const SpawnManager& director = *Hub().spawnManager;
    // `currentWave` counts from 0, so the first wave is printed as 1.
    fmt::print("battle: {}, wave {} of {}, time scale {}\n", NameOf(Hub().gameState),
               director.currentWave + 1, director.levelSelected.listTurn.size(), Time::Scale());
    // What the screen shows of the field, in the same units as the fighters' places.
    const Rect view = Camera::View();
    fmt::print("view: {:.2f} to {:.2f}\n", view.min.x, view.max.x);
    // Nothing here waits for the hero, so either fighter may still be null, and is then left out.
    if (director.playerControl) PrintFighter("hero", *director.playerControl, true);
    if (director.playerControlEnemy) PrintFighter("opponent", *director.playerControlEnemy, true);
    for (const EnemyControl* enemy : LivingEnemies()) PrintFighter("enemy", *enemy, false);
}

}  // namespace korvel
