/*
 * Leads an arena fight from the count-in to its result. ReadyArena runs CountDown, which sets
 * isReady and starts a tick each second. The ticks lower timerArena until it is spent, and then
 * health decides the result. Time-out and network loss both go through EndFight, which acts only
 * if it can claim the result, and AnnounceEnd then shows the message before the result.
 */
#include "game/frontend/battle/hud/ArenaClock.h"

#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Countdown.h"
#include "game/online/client/ArenaWatch.h"

namespace korvel {

namespace {

constexpr const char* clockTimer = "CountTimerArena";
constexpr float slamTime = 0.5f;
constexpr float fadeTime = 0.4f;

void Slam(Group& word) {
    // FadeAway leaves the word transparent and inactive, so both are undone before it shrinks from
    // 1.5 to 0.5.
    word.alpha = 1;
    word.node().scale = Vec2(1.5f);
    word.node().SetActive(true);
    Tween::Scale(word.node(), 0.5f, slamTime).Unscaled();
}

void FadeAway(Group& word) {
    Tween::Fade(word, 0, fadeTime).OnComplete([&word] { word.node().SetActive(false); });
}

/// The larger share of health wins, and a tie goes to the player.
BattleResult ResultOnTime(const SpawnManager& battle) {
    const bool leads = battle.playerControl->GetPerHp() >= battle.playerControlEnemy->GetPerHp();
    return leads ? BattleResult::victory : BattleResult::defeat;
}

}  // namespace

REGISTER_COMPONENT(ArenaClock);

void ArenaClock::Fields(FieldVisitor& field) {
    field("timeArena", timeArena);
    field("txtTimeArena", txtTimeArena);
    field("txtReady", txtReady);
    field("txtFight", txtFight);
    field("txtTimeOut", txtTimeOut);
}

void ArenaClock::ReadyArena() {
    node().SetActive(true);
    // Drops the tick of an earlier fight, which would otherwise run on through the new count-in.
    CancelTimer(clockTimer);
    Rerun(countdown, CountDown());
}

Routine ArenaClock::CountDown() {
    // The fighters wait about 3.4 seconds in all: three waits of 1 and the fade of 0.4.
    co_await Seconds(1);
    txtTimeArena->SetText("");
    SoundManager::PlayClip(TypeClip::pvpReady);
    Slam(*txtReady);

    co_await Seconds(1);
    FadeAway(*txtReady);
    SoundManager::PlayClip(TypeClip::pvpFight);
    Slam(*txtFight);

    co_await Seconds(1);
    FadeAway(*txtFight);
    co_await Seconds(fadeTime);
    // The network may have gone during the count-in; a decided fight must not be set ready again.
    if (GameManager::Ins->screen->IsDecided()) co_return;

    GameManager::Ins->isReady = true;
    timerArena = timeArena;
    // The first tick comes at once, in the frame in which the fighters are let go.
    CountTimerArena();
    Every(clockTimer, 1, 1, [this] { CountTimerArena(); });
    ArenaWatch::Ins->CheckAFK();
}

void ArenaClock::CountTimerArena() {
    const GameManager& hub = *GameManager::Ins;
    // A tick that falls outside play takes nothing from the clock.
    if (hub.gameState != GameState::playing || hub.screen->IsDecided()) return;
    // From 120 the first tick shows 119, and 0 appears 119 seconds later. The tick after that ends
    // the fight, so it lasts the full 120.
    if (timerArena > 0) return ShowTime(--timerArena);
    ArenaWatch::Ins->StopCheckAFK();
    EndFight(ResultOnTime(*hub.spawnManager), "TIME OUT!");
}

void ArenaClock::ShowTime(float seconds) {
    txtTimeArena->SetText(MyUtils::CountDownTimer(seconds));
}

void ArenaClock::EndGameWhenNoInternet() {
    EndFight(BattleResult::defeat, "No Internet!");
}

void ArenaClock::EndFight(BattleResult result, std::string message) {
    GameManager& hub = *GameManager::Ins;
    // The claim comes before any change, so a second ending leaves the first one's message and
    // result alone.
    if (!hub.screen->ClaimResult()) return;
    hub.isReady = false;
    hub.gameState = GameState::gameover;
    CancelTimer(clockTimer);
    txtTimeOut->node().GetInChildren<Text>()->SetTerm(std::move(message));
    Run(AnnounceEnd(result));
}

Routine ArenaClock::AnnounceEnd(BattleResult result) {
    Slam(*txtTimeOut);
    // The slam runs on unscaled time, so the wait for it must too.
    co_await RealSeconds(slamTime);
    co_await Seconds(1);
    FadeAway(*txtTimeOut);
    co_await Seconds(fadeTime);
    GameManager::Ins->screen->ShowResult(result);
}

}  // namespace korvel
