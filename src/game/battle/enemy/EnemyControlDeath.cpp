// How an enemy leaves the battle, and what the hero gets for it.

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

// Takes an enemy out of the battle in two stages. `Die` throws the drops, starts the death clip
// and reports the kill at once, so the wave does not wait for the corpse. The clip's event or end
// later calls `EnemyDie`, which blinks the corpse out and recycles it. `PostEvent` goes straight
// to `LeaveWave`, the part that both ways share.
constexpr int killsDailyQuest = 0;
constexpr int blinks = 3;
constexpr float blinkSeconds = 0.25f;
constexpr float restingSpeed = 1e-5f;

// Stage 3 gives 5 percent, so 100 becomes 105. A stage outside the table gets no bonus.
float CampaignExp(float exp, int stage) {
    constexpr float bonusPercent[] = {0, 2, 3, 5, 7, 10, 12, 15, 18, 20};
    const bool hasBonus = stage >= 0 && stage < std::ssize(bonusPercent);
    return hasBonus ? exp + exp * bonusPercent[stage] / 100 : exp;
}

}  // namespace

void EnemyControl::Die() {
    if (!isBoss) SoundManager::PlayClip(typeClipDie);
    node().layer = Config::LM_Dead_Enemy;
    Tween::Kill(*rib);
    ThrowDrops();
    // Not through `PlayOnce`, which refuses a dead enemy.
    SetAnimation(aniDie);
    HitBoxesOff();
    if (effectStun) effectStun->SetActive(false);
    ReportKill();
}

void EnemyControl::ThrowDrops() const {
    GameManager::Ins->spawnManager->ThrowCoinInMap(*this);
}

void EnemyControl::TellQuests() {
    EventDispatcher::PostEvent(EventID::Quest, TypeQuest::breaker1);
    EventDispatcher::PostEvent(EventID::DailyQuest, killsDailyQuest);
}

void EnemyControl::ReportKill() {
    TellQuests();
    LeaveWave();
}

void EnemyControl::PostEvent() {
    if (!IsAlive()) return;
    // Makes a second call return early, and still leads to the experience and score in
    // `LeaveWave`.
    isDead = true;
    LeaveWave();
}

void EnemyControl::LeaveWave() {
    AddEXP();
    // Emptied before it is called, so that it cannot run twice even if it leads back here.
    if (const Action callback = std::exchange(completeWhenDie, {})) callback();
    EventDispatcher::PostEvent(EventID::SpawnWave, Ref<Node>(node()));
}

void EnemyControl::AddEXP() const {
    const bool inCampaign = BattleMode() == ModeGame::Campaign;
    const float earned = inCampaign ? CampaignExp(exp, MapControl::Ins->stage) : expTournament;
    EventDispatcher::PostEvent(EventID::LevelUp, earned);
    if (PlayerControl* hero = FindHero()) {
        // The cast drops the fraction before 1 is added: 4.7 scores 5.
        hero->AddScore(static_cast<int>(scoreTournament) + 1);
        ++hero->countEnemy;
    }
}

bool EnemyControl::IsError() const {
    return IsAlive() && glm::length(rib->Velocity()) < restingSpeed;
}

void EnemyControl::EnemyDie() {
    // A further call while the corpse blinks would start a second routine and recycle it twice.
    if (blinkOut.IsRunning()) return;
    Tween::Kill(node());
    StopBody();
    if (typeEventWhenDie != EventID::None) EventDispatcher::PostEvent(EventID::KillEnemyBoss2);
    blinkOut = Run(BlinkOut());
}

void EnemyControl::SetBlinkedOut(bool isOut) {
    ani->color = isOut ? Config::colorFade : white;
    if (shadow) shadow->SetActive(!isOut && !isHide);
}

// Three blinks of two quarter seconds each: the corpse is gone after 1.5 seconds.
Routine EnemyControl::BlinkOut() {
    ani->look.flash = 0;
    for (int blink = 0; blink < blinks; ++blink) {
        SetBlinkedOut(true);
        co_await Seconds(blinkSeconds);
        SetBlinkedOut(false);
        co_await Seconds(blinkSeconds);
    }
    ObjectPool::Recycle(node());
}

}  // namespace korvel
