#include "engine/animation/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Delays.h"
#include "game/heroes/kits/HeroKit.h"

namespace korvel {

void HeroKit::AddForce(Vec2 impulse) {
    rib->AddImpulse(impulse * static_cast<float>(FacingSign()));
}

void HeroKit::RunInSkill(Routine routine) {
    std::erase_if(skillRoutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    skillRoutines.push_back(Run(std::move(routine)));
}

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

Node& HeroKit::SpawnAttack(const Template& source, Vec2 position, float angle) {
    return LaunchAttack(this, source, position, {angle, IsFlipChar()});
}

BulletControl& HeroKit::Shoot(const Template& bullet, Vec2 position, float range) {
    const Ref shot = SpawnAttack(bullet, position).Get<BulletControl>();
    shot->MoveX(FacingSign(), range);
    return *shot;
}

BulletControl& HeroKit::ShootAtAngle(const Template& bullet, Vec2 position, float angle,
                                     float distance) {
    const Ref shot = SpawnAttack(bullet, position, angle).Get<BulletControl>();
    shot->Move(FacingSign(), angle, distance);
    return *shot;
}

void HeroKit::SpawnImpact(Vec2 position) {
    ObjectPool::Spawn(GameManager::Ins->prefabControl->effectDark, position);
}

bool HeroKit::IsAmong(For who) const {
    if (who == For::playersHero) return IsPlayersHero();
    return who == For::everyone || !isEnemy;
}

void HeroKit::ShowOverlay(For who, Ref<Node> BattleScreen::*which) {
    if (!IsAmong(who)) return;
    const Ref<Node>& wanted = *GameManager::Ins->screen.*which;
    if (overlay != wanted) HideOverlay();
    overlay = wanted;
    overlay->SetActive(true);
}

void HeroKit::HideOverlay() {
    if (overlay) std::exchange(overlay, nullptr)->SetActive(false);
}

void HeroKit::BigShake(For who) {
    if (IsAmong(who)) GameManager::Ins->cameraControl->BigShake();
}

Tween HeroKit::Zoom(For who, float from, float to, float seconds) {
    if (!IsAmong(who) || BattleMode() == ModeGame::Arena) return {};
    return Tween::Value(*this, from, to, seconds, [](float degrees) {
        GameManager::Ins->cameraControl->MainCamera().fieldOfView = degrees;
    });
}

void HeroKit::ZoomAndUnZoom(For who, float from, float to, float secondsThere, float secondsBack) {
    Zoom(who, from, to, secondsThere).OnComplete([=, this] {
        Zoom(who, to, from, secondsBack).Delay(1);
    });
}

}  // namespace korvel
