/*
 * Takes a hero from the fatal hit to the battle's result, and back into the fight if it is
 * revived. Perish halts whatever the hero was doing and plays the death clip; if the battle was
 * still open and the hero is no clone, Die claims the result and, after the slow motion, picks the
 * screen that follows. Heroes other than the player's blink and are then destroyed. MoreLive
 * reverses a death and sets the battle playing again.
 */
#include "engine/animation/Afterimage.h"
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/SlowMotion.h"

namespace korvel {

namespace {

/// Real seconds of slow motion between a death and its screen.
constexpr float mourningSeconds = 3;
constexpr int blinkCount = 4;
constexpr float blinkSeconds = 0.15f;
constexpr float reviveProtectionSeconds = 3;
constexpr const char* protectionTimer = "ResetProtect";

}  // namespace

void PlayerControl::Perish() {
    GameManager& battle = *GameManager::Ins;
    // Die changes gameState, so a death that comes after a deciding one finds the battle settled
    // and claims no second result.
    const bool isUndecided = battle.gameState == GameState::playing && !battle.screen->IsDecided();
    if (afterimage) afterimage->on = false;
    if (!isAI) {
        SoundManager::Stop(TypeAudioGroup::fx);
        battle.spawnManager->StopItemArena();
    }
    if (IsPlayersHero() && !isUndecided) return;

    StopAttacking();
    // A hold sets the figure's time scale to 0, which would freeze the death clip too.
    if (isShocked || isCatching) BreakFree();
    Tween::Kill(node());
    rib->SetVelocity(Vec2(0));
    SetDie();
    SetAnimation(clips.aniDie, false, false);
    if (!isAI && isUndecided) Run(Die());
}

void PlayerControl::SetDie() {
    isDead = true;
    // Takes over the handle of the hurt flash, whose routine may be cut off before it resets the
    // flash; AnimateColorDie therefore begins by doing so.
    if (!IsPlayersHero()) Rerun(hurtFlash, AnimateColorDie());
}

Routine PlayerControl::AnimateColorDie() {
    ani->look.flash = 0;
    // Four blinks of twice 0.15 seconds give 1.2 seconds before the node is destroyed.
    for (int blink = 0; blink < blinkCount; ++blink) {
        ani->color = Config::colorFade;
        co_await Seconds(blinkSeconds);
        ani->color = Config::colorNormal;
        co_await Seconds(blinkSeconds);
    }
    node().Destroy();
}

Routine PlayerControl::Die() {
    GameManager& battle = *GameManager::Ins;
    BattleScreen& screen = *battle.screen;
    screen.ClaimResult();
    // isEnemy describes the one who died, so the opponent's death is the player's win.
    battle.gameState = isEnemy ? GameState::win : GameState::gameover;
    battle.timerManager->DoSlowmotion(mourningSeconds);
    // Counted in real time, because slow motion would stretch a wait in game time.
    co_await RealSeconds(mourningSeconds);

    if (IsTutorialBattle()) {
        co_await LeaveTutorial();
    } else if (BattleMode() == ModeGame::Arena) {
        // The arena offers no revival; only the remaining modes reach OfferRevive below.
        screen.ShowResult(isEnemy ? BattleResult::victory : BattleResult::defeat);
    } else if (!screen.OfferRevive()) {
        SoundManager::FadeMusic(1);
        SoundManager::PlayClip(TypeClip::gameOver);
        screen.ShowResult(BattleResult::defeat);
    }
}

Routine PlayerControl::LeaveTutorial() {
    GameManager::Ins->screen->Loading1();
    Prefs::SetInt(Config::DataIntroStart, 1);
    co_await Seconds(0.2f);
    GameManager::Ins->LoadScene();
    SoundManager::Stop(TypeAudioGroup::fx);
}

void PlayerControl::MoreLive(float hpPer) {
    AddtoHPPer(hpPer);
    isDead = false;
    StopAttacking();
    BreakFree();
    PlayIdle();
    isProtect = true;
    // Without this, a second revival within 3 seconds would lose its protection when the first
    // one's timer ran out.
    CancelTimer(protectionTimer);
    After(protectionTimer, reviveProtectionSeconds, [this] { isProtect = false; });
    GameManager::Ins->screen->ReopenFight();
    GameManager::Ins->gameState = GameState::playing;
}

}  // namespace korvel
