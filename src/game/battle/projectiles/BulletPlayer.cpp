/*
 * Turns the contacts of a hero's projectile into strikes, bounces and blasts. OnTriggerEnter sends
 * an enemy to Strike and the ground to Bounce or MeetGround, depending on the flags from the
 * fields. `isTrigger` and `isGrounded` last for one flight: a contact sets them, and OnDisable
 * clears them for the next use from the pool.
 */
#include "game/battle/projectiles/BulletPlayer.h"

#include "engine/physics/Collider.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/projectiles/Flight.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr float blastDepth = 0.1f;

}  // namespace

REGISTER_COMPONENT(BulletPlayer);

void BulletPlayer::Fields(FieldVisitor& field) {
    BulletControl::Fields(field);
    field("canBound", canBound);
    field("effectCollison", effectCollison);
    field("boomb", boomb);
    field("posBoom", posBoom);
    field("canTrigger", canTrigger);
    field("isHoldInLand", isHoldInLand);
    field("isShake", isShake);
    field("clip", clip);
}

void BulletPlayer::MoveY(int sign, Action callback) {
    FlyLeg({0, distance * Flight::Sign(sign)}, timeMove, Ease::linear, std::move(callback));
}

void BulletPlayer::OnDisable() {
    BulletControl::OnDisable();
    isGrounded = false;
    isTrigger = false;
}

void BulletPlayer::OnTriggerEnter(Collider& other) {
    if (IsEnemyBody(other.node())) {
        // A projectile with `canTrigger` survives its strike, and `isTrigger` then keeps it from
        // striking a second enemy in the same flight.
        if (!canBound && !isTrigger) Strike();
    } else if (other.node().tag == Config::TAG_LAND) {
        canBound ? Bounce() : MeetGround();
    }
}

void BulletPlayer::Strike() {
    isTrigger = true;
    if (boomb) {
        LaunchFollowUp(node(), boomb, GroundBelow());
    } else {
        LaunchFollowUp(node(), GameManager::Ins->prefabControl->explodePlayer,
                       node().WorldPosition());
    }
    if (!canTrigger) Recycle();
}

// The exchange lets the first contact through and turns later ones away. Negating the angle
// mirrors the flight across the horizontal, so 30 becomes -30.
void BulletPlayer::Bounce() {
    if (std::exchange(isGrounded, true)) return;
    StopMoves();
    node().angle = -node().angle;
    Move(dirTemp);
}

void BulletPlayer::MeetGround() {
    if (isShake) GameManager::Ins->cameraControl->ImpactShake();
    // With neither flag this launch is skipped, and the blast is left to BlastAtPoint, which needs
    // a `posBoom`.
    if (canTrigger || isHoldInLand)
        LaunchFollowUp(node(), boomb, posBoom ? posBoom->WorldPosition() : GroundBelow());

    // Holding wins over the other flags. With `canTrigger` but without `canDestroy` neither branch
    // runs, and the projectile flies on.
    if (isHoldInLand) {
        StayOnGround();
    } else if (!canTrigger || canDestroy) {
        BlastAtPoint();
        Recycle();
    }
}

void BulletPlayer::StayOnGround() {
    StopMoves();
    // `TypeClip::start`, the default, counts as no sound.
    if (clip != TypeClip::start) SoundManager::PlayClip(clip);
    if (const Node* left = LaunchFollowUp(node(), effectCollison, GroundBelow())) {
        if (auto* effect = left->Get<EffectSkill>()) effect->Play();
    }
    if (canDestroy) EffectFadeDestroy();
}

void BulletPlayer::BlastAtPoint() const {
    if (posBoom) LaunchFollowUp(node(), boomb, posBoom->WorldPosition());
}

// Keeps the projectile's x but not its height: with the ground at -3, the point lies at -3 - 0.1 =
// -3.1.
Vec2 BulletPlayer::GroundBelow() const {
    const float ground = GameManager::Ins->spawnManager->GetPosFround().y;
    return {node().WorldPosition().x, ground - blastDepth};
}

}  // namespace korvel
