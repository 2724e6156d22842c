/*
 * Opens the defeat screen and settles the battle as it opens. `OnEnable` shows the panel of the
 * current mode: the campaign freezes the game and names the killer, survival records the run, and
 * the arena is handed to `ArenaResult`. In the first two, coins are paid at once, before a button
 * is pressed. The buttons go through `AfterInterstitial` to quit, replay or move on, and
 * `OnDisable` sets time running again.
 */
#include "game/frontend/endings/Gameover.h"

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/DataControl.h"
#include "game/core/time/SlowMotion.h"
#include "game/frontend/endings/ArenaResult.h"
#include "game/menu/Onboarding.h"
#include "game/modes/campaign/Victory.h"
#include "game/modes/survival/SurvivalRecords.h"

namespace korvel {
namespace {

/// The menu answers it with the starter pack.
void NoteFirstDefeat() {
    // The flag goes from 0 to 1 once, and only past `menuTutorial`, so a defeat during the earlier
    // steps does not use it up.
    if (Prefs::GetInt(Config::FIRST_LOSE) == 0 && CurrentOnboarding() > Onboarding::menuTutorial)
        Prefs::SetInt(Config::FIRST_LOSE, 1);
}

// Pays the hero's coins with the bonus added, and returns the sum so that the label shows what was
// paid. A second call would pay again.
int64_t CreditCoins(const PlayerControl& hero) {
    const int64_t coins = WithCoinBonus(hero.coinCollect);
    DataControl::Ins->SaveDataCoin(coins);
    return coins;
}

void ShowWave(Text& label, int wave) {
    label.SetTerm("Wave {[N]}", {{"N", std::to_string(wave)}});
}

}  // namespace

REGISTER_COMPONENT(Gameover);

void Gameover::Fields(FieldVisitor& field) {
    BattlePopup::Fields(field);
    field("goCampaign", goCampaign);
    field("killer", killer);
    field("noKiller", noKiller);
    field("icon", icon);
    field("txtNameEnemy", txtNameEnemy);
    field("txtHp", txtHp);
    field("txtDamage", txtDamage);
    field("txtGold", txtGold);
    field("goTournament", goTournament);
    field("txtRecord", txtRecord);
    field("txtHighRecord", txtHighRecord);
    field("txtKillEnemy", txtKillEnemy);
    field("txtScore", txtScore);
    field("txtExp", txtExp);
    field("txtCoinTournament", txtCoinTournament);
    field("parentArena", parentArena);
    field("leaderboardUI", leaderboardUI);
}

void Gameover::Operations(OperationVisitor& operation) {
    operation("OnClickQuit", [this] { AfterInterstitial([this] { LeaveForMenu(); }); });
    operation("OnClickReStart", [this] { AfterInterstitial([this] { Replay(); }); });
    operation("OnClickNextMatch", [this] { AfterInterstitial([this] { LeaveForNext(); }); });
}

void Gameover::OnEnable() {
    GameManager::Ins->gameState = GameState::gameover;
    NoteFirstDefeat();

    const ModeGame mode = BattleMode();
    goCampaign->SetActive(mode == ModeGame::Campaign);
    goTournament->SetActive(mode == ModeGame::Servival);
    parentArena->node().SetActive(mode == ModeGame::Arena);
    switch (mode) {
        case ModeGame::Campaign: OpenCampaign(); break;
        case ModeGame::Servival: OpenSurvival(); break;
        case ModeGame::Arena: parentArena->Settle(false, Hero()); break;
    }
    // The season's board comes once the panel has grown.
    leaderboardUI->SetActive(false);
    ScaleIn([this, mode] { leaderboardUI->SetActive(mode == ModeGame::Servival); });
}

void Gameover::OnDisable() {
    // The campaign's panel stopped time; without this a replay would start frozen.
    Time::SetScale(1);
}

void Gameover::OpenCampaign() {
    GameManager::Ins->timerManager->Stop();
    Time::SetScale(0);
    ShowLevel();
    ShowKiller();
    txtGold->SetText(Numbers::F0(CreditCoins(Hero())));
}

void Gameover::ShowKiller() {
    // Null when the hero holds no enemy as its killer; `noKiller` then stands in, and the enemy's
    // fields are not read.
    const EnemyControl* enemy = Hero().enemyKill.get();
    killer->SetActive(enemy != nullptr);
    noKiller->SetActive(enemy == nullptr);
    if (!enemy) return;
    icon->image = GameManager::Ins->enemyPrefab->GetIconEnemy(enemy->enemyType);
    txtNameEnemy->SetTerm(enemy->nameEnemy);
    txtHp->SetText(Numbers::F0(enemy->hp));
    txtDamage->SetText(Numbers::F0(enemy->attack));
}

void Gameover::OpenSurvival() {
    GameManager::Ins->timerManager->Stop();
    Time::SetScale(1);
    PlayerControl& hero = Hero();
    // The wave's score is added before the records are taken, so that the recorded and the
    // displayed score both include it.
    hero.AddScore(Wave());
    SurvivalRecords::RecordWave(Wave());
    SurvivalRecords::RecordScore(hero, Wave());

    txtCoinTournament->SetText("+" + Numbers::F0(CreditCoins(hero)));
    ShowWave(*txtRecord, Wave());
    // Read after `RecordWave`, so a run that sets a new best shows its own wave here.
    ShowWave(*txtHighRecord, SurvivalRecords::BestWave());
    txtScore->SetText(Numbers::N0(hero.score));
    txtKillEnemy->SetText(std::to_string(hero.countEnemy));
    // Read before `SaveExp`, while the gain still counts as unsaved.
    txtExp->SetText("+" + Numbers::N0(hero.UnsavedExp()));
    hero.SaveExp();
}

void Gameover::Replay() {
    const GameManager& hub = *GameManager::Ins;
    if (BattleMode() == ModeGame::Servival) {
        // Set to 0 before the map data is loaded and the wave display is set, as `Wave` reads this
        // same field.
        hub.spawnManager->currentMapServival = 0;
        hub.spawnManager->LoadDataMapServival();
        hub.uiGamePlay->SetWave(Wave());
    }
    RestartBattle();
    // A run that was continued from the tournament's records starts from nothing too.
    Hero().score = 0;
    // Redrawn after the reset, or the display would keep the old run's score.
    hub.uiGamePlay->UpdateScore();
}

}  // namespace korvel
