/*
 * Drives one hero through the levels in order and reports the progress as a table. RunCampaign
 * asks Clear for one level after another; Clear fights through Play until a win or the last
 * permitted loss, then prints the row. After each battle Play returns to the map, where the
 * Outfitter spends the earnings or just empties the bag. The game must be running beforehand,
 * since the code works on its singletons from the start.
 */
#include "playtest/campaign/CampaignRun.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/devtools/BattleShortcut.h"
#include "game/devtools/MenuShortcut.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/Loadout.h"
#include "game/menu/store/Wallet.h"
#include "playtest/BattleCommands.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/campaign/Outfitter.h"

namespace korvel {
namespace {

constexpr int maxLosses = 5;
constexpr float longestBattle = 900;
/// Time enough for an end screen to open, which settles the battle.
constexpr float endingSeconds = 12;

struct Outcome {
    bool won = false;
    double seconds = 0;
};

bool IsOver() {
    const GameState state = GameManager::Ins->gameState;
    return state == GameState::win || state == GameState::gameover;
}

bool IsEndScreenUp() {
    return Scene::Root().Find("Win")->IsActive() || Scene::Root().Find("Gameover")->IsActive();
}

void ReturnToMap(Playtest& test, const CampaignSetup& setup) {
    LoadMenuOnMap();
    test.Wait(0.2f);
    setup.spends ? Outfitter::Spend() : Outfitter::ClearBag();
}

Outcome Play(Playtest& test, const CampaignSetup& setup, int level) {
    MapControl::Ins->countSlot = Bag::FindEmtySlot(Bag::weaponTab);
    LoadBattle({.hero = static_cast<HeroType>(setup.hero), .level = level});
    if (!test.WaitUntil(IsBattlePlayable, 10)) throw Failure("the hero never appeared");
    GameManager::Ins->inputControl->AutoFight(true);

    const double start = Time::RealNow();
    if (!test.WaitUntil(IsOver, longestBattle)) {
        PrintBattle();
        throw Failure(fmt::format("level {} does not end", level));
    }
    // Taken before the end screen opens, so that the time covers the fight alone.
    const Outcome outcome{GameManager::Ins->gameState == GameState::win, Time::RealNow() - start};
    // The map must not load before the battle is settled, so this waits for the end screen, though
    // a time-out here does not fail the run.
    test.WaitUntil(IsEndScreenUp, endingSeconds);
    ReturnToMap(test, setup);
    return outcome;
}

// Runs after Play has returned to the map, so the coins are those left after any spending and the
// stats include new gear. The time is that of the last try only.
void PrintRow(int level, int tries, double seconds) {
    const HeroInfo& hero = Loadout::SelectedHero();
    const HeroStats gear = SumEquipment(hero.heroInfo2, DataItem2::Load(), *DataControl::Ins).stats;
    const HeroStats stats = TotalStats(hero, hero.heroInfo2.currentLevel, gear);
    // Levels count from 1, stages and their levels from 0: level 1 becomes index 0, the first
    // level of the first stage.
    const int index = level - 1;
    const int stars =
        DataListMap::Load().FindLevel(index / levelsPerStage, index % levelsPerStage)->star;
    fmt::print("{:>5} {:>5} {:>7.0f} {:>5} {:>4} {:>7} {:>6.0f} {:>7.0f}\n", level, tries, seconds,
               stars, hero.heroInfo2.currentLevel + 1, Wallet::Balance(Currency::coin),
               stats.attack, stats.hp);
    std::fflush(stdout);
}

// If every try is lost, level 4 is fought five times with four replays of level 3 in between,
// whose outcomes are ignored. Level 1 has no level before it and is simply tried again.
bool Clear(Playtest& test, const CampaignSetup& setup, int level) {
    for (int tries = 1;; ++tries) {
        const Outcome outcome = Play(test, setup, level);
        if (outcome.won || tries == maxLosses) {
            PrintRow(level, tries, outcome.seconds);
            return outcome.won;
        }
        if (level > 1) Play(test, setup, level - 1);
    }
}

}  // namespace

bool RunCampaign(Playtest& test, const CampaignSetup& setup) {
    MapControl::Ins->heroType = static_cast<HeroType>(setup.hero);
    Outfitter::HandOutWeapon();

    fmt::print("level tries seconds stars hero   coins damage  health\n");
    int cleared = 0;
    while (cleared < setup.lastLevel && Clear(test, setup, cleared + 1)) ++cleared;
    // The total shown is the whole campaign's, while success is measured against lastLevel, which
    // may be smaller.
    fmt::print("cleared {} of {}\n", cleared, stageCount * levelsPerStage);
    return cleared == setup.lastLevel;
}

}  // namespace korvel
