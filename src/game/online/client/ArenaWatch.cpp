/*
 * Ends a live arena fight as lost when the player stays away, or the network stays down, for
 * longer than five seconds. Going to the background stores a time stamp that coming back compares
 * with the clock, while a timer polls the network and starts or stops a countdown. The stamp lives
 * in preferences, so it outlasts a closed game and `ServerManager` can find it at the next start.
 */
#include "game/online/client/ArenaWatch.h"

#include "engine/base/Environment.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/services/LongLived.h"
#include "game/online/client/Account.h"

namespace korvel {

REGISTER_COMPONENT(ArenaWatch);

namespace {

constexpr float graceSeconds = 5;
constexpr const char* watchTimer = "ICheckAFK";
constexpr Account::StoredText stamp{"TimeExitGame", "0"};

bool IsFightLive() {
    const Ref<GameManager>& hub = GameManager::Ins;
    return hub && ArenaMatch::Ins && !ArenaMatch::Ins->isRevenge &&
           BattleMode() == ModeGame::Arena && hub->isReady &&
           hub->gameState == GameState::playing && !hub->screen->IsDecided();
}

}  // namespace

double ArenaWatch::TimeExitGame() {
    return ParseNumber<double>(stamp()).value_or(0);
}

void ArenaWatch::SetTimeExitGame(double realSeconds) {
    stamp.Set(fmt::format("{}", realSeconds));
}

void ArenaWatch::OnCreate() {
    BecomeLongLived(Ins, *this);
}

void ArenaWatch::OnBackground(bool away) {
    if (!IsFightLive() || ArenaMatch::Ins->isCheckInterNet) return;
    if (away) return SetTimeExitGame(Time::RealNow());

    const double absence = Time::RealNow() - TimeExitGame();
    // Back after 3 seconds, the fight goes on and the stamp is cleared. After 6 seconds, or with a
    // clock that was set back, it is lost and the stamp stays.
    if (absence > 0 && absence <= graceSeconds) return SetTimeExitGame(0);
    GameManager::Ins->isReady = false;
    BattleScreen& screen = *GameManager::Ins->screen;
    if (screen.ClaimResult()) screen.ShowResult(BattleResult::defeat);
}

void ArenaWatch::CheckAFK() {
    if (BattleMode() != ModeGame::Arena) return;
    StopCheckAFK();
    Every(watchTimer, 0, 1, [this] { CheckNetwork(); });
}

void ArenaWatch::StopCheckAFK() {
    // Does nothing in other modes, so it has to be called while the mode is still arena.
    if (BattleMode() != ModeGame::Arena) return;
    CancelTimer(watchTimer);
    counter.Stop();
}

void ArenaWatch::CheckNetwork() {
    if (!IsFightLive() || Environment::Current().IsReachable()) {
        counter.Stop();
    } else if (!counter.IsRunning()) {
        // Started only when none is running; a restart at each failed check would keep the
        // countdown from ever finishing.
        counter = Run(CountTimeAFK());
    }
}

Routine ArenaWatch::CountTimeAFK() {
    co_await Seconds(graceSeconds);
    // The fight may have been decided during the wait.
    if (!IsFightLive()) co_return;
    GameManager::Ins->isReady = false;
    GameManager::Ins->uiGamePlay->EndGameWhenNoInternet();
}

}  // namespace korvel
