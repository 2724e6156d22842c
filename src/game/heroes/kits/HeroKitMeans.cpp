/*
 * Carries out what the kits' cues ask for: pushes, routines, attack buffs, shots, overlays and
 * camera work. Overlays and camera moves first ask whether this hero is among those they are meant
 * for. What has to be undone later is remembered in the hero, as the running routines, the
 * overlay, the view's offset and the buff's aura. Undoing clears the record, so doing it twice
 * changes nothing more.
 */
#include "engine/animation/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"
#include "game/heroes/kits/HeroKit.h"

namespace korvel {

constexpr float lookAheadDistance = 4;
constexpr float lookAheadSeconds = 0.3f;

void HeroKit::AddForce(Vec2 impulse) {
    rib->AddImpulse(impulse * static_cast<float>(FacingSign()));
}

RoutineHandle HeroKit::RunInSkill(Routine routine) {
    // Drops the handles of finished routines, or the list would grow with each cast.
    std::erase_if(skillRoutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    RoutineHandle running = Run(std::move(routine));
    skillRoutines.push_back(running);
    return running;
}

// Waits after the last sound too, so three sounds with a pause of 0.1 take about 0.3 seconds.
Routine HeroKit::RepeatSound(TypeClip sound, int times, float pause) {
    for (; times > 0; --times) {
        SoundManager::PlayClip(sound);
        co_await Seconds(pause);
    }
}

// With an `attackStart` of 200, a share of 0.5 gives a bonus of 100. A second cast sets the bonus
// again and does not add to it.
void HeroKit::StartAttackBuff(Node& aura, float share, float seconds) {
    bonusAttack = attackStart * share;
    buffAura = aura;
    aura.SetActive(true);
    ShowBuffIndicator(true);
    Extension::StartDelayMethod(*this, seconds, [this] { EndAttackBuff(); });
}

void HeroKit::EndAttackBuff() {
    bonusAttack = 0;
    if (!buffAura) return;
    std::exchange(buffAura, nullptr)->SetActive(false);
    ShowBuffIndicator(false);
}

void HeroKit::ShowBuffIndicator(bool shown) {
    if (IsPlayersHero()) GameManager::Ins->uiGamePlay->effectBuff->SetActive(shown);
}

BulletControl& HeroKit::Shoot(const Template& bullet, Vec2 position, float range) {
    auto& shot = SpawnAttack<BulletControl>(bullet, position);
    shot.MoveX(FacingSign(), range);
    return shot;
}

BulletControl& HeroKit::ShootAtAngle(const Template& bullet, Vec2 position, float angle,
                                     float distance) {
    auto& shot = SpawnAttack<BulletControl>(bullet, position, angle);
    shot.Move(FacingSign(), angle, distance);
    return shot;
}

void HeroKit::SpawnImpact(Vec2 position) {
    ObjectPool::Spawn(GameManager::Ins->prefabControl->effectDark, position);
}

bool HeroKit::IsAmong(For who) const {
    if (who == For::playersHero) return IsPlayersHero();
    // What is left besides `everyone` is `allButOpponent`, which `isEnemy` settles.
    return who == For::everyone || !isEnemy;
}

void HeroKit::ShowOverlay(For who, Ref<Node> BattleScreen::*which) {
    if (!IsAmong(who)) return;
    const Ref<Node>& wanted = *GameManager::Ins->screen.*which;
    // An overlay left by another skill goes first, but the same one stays on without a flicker.
    if (overlay != wanted) HideOverlay();
    overlay = wanted;
    overlay->SetActive(true);
}

void HeroKit::HideOverlay() {
    if (overlay) std::exchange(overlay, nullptr)->SetActive(false);
}

void HeroKit::HideOverlay(Ref<Node> BattleScreen::*which) {
    if (overlay == *GameManager::Ins->screen.*which) HideOverlay();
}

void HeroKit::LookAhead(For who) {
    if (!IsAmong(who)) return;
    // Facing left gives -4. The signed value is kept so that `LookBack` starts from the right side
    // even if the hero has turned since.
    viewOffset = lookAheadDistance * static_cast<float>(FacingSign());
    GameManager::Ins->cameraControl->StartMoveOffset(0, viewOffset, lookAheadSeconds);
}

void HeroKit::LookBack() {
    const float from = std::exchange(viewOffset, 0.0f);
    // Zero means that the view was not moved. Disabling the hero leads here as well, perhaps when
    // the camera is already gone, hence the other checks.
    if (from == 0 || !GameManager::Ins || !GameManager::Ins->cameraControl) return;
    GameManager::Ins->cameraControl->StartMoveOffset(from, 0, lookAheadSeconds);
}

void HeroKit::BigShake(For who) {
    if (IsAmong(who)) GameManager::Ins->cameraControl->BigShake();
}

Tween HeroKit::Zoom(For who, float from, float to, float seconds) {
    // Gives an empty tween, onto which `ZoomAndUnZoom` still chains its way back.
    if (!IsAmong(who) || BattleMode() == ModeGame::Arena) return {};
    return Tween::Value(*this, from, to, seconds, [](float degrees) {
        GameManager::Ins->cameraControl->MainCamera().fieldOfView = degrees;
    });
}

// With 1 second there and 0.5 back, the view arrives after 1 second, stays for 1 and is back after
// 2.5. The arguments are captured by value because the way back starts long after this call has
// returned.
void HeroKit::ZoomAndUnZoom(For who, float from, float to, float secondsThere, float secondsBack) {
    Zoom(who, from, to, secondsThere).OnComplete([=, this] {
        Zoom(who, to, from, secondsBack).Delay(1);
    });
}

}  // namespace korvel
