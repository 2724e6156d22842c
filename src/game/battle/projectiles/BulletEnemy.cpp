/*
 * Ends an enemy's projectile according to what it touches. The move methods hand legs of flight to
 * FlyWithin, and OnTriggerEnter then decides the end, by layer first and by tag second. The hero
 * sends it to Recycle(), which adds the end effect and the shake, while the ground either holds it
 * in place with another effect or lets it rest and blink out. OnDisable undoes the resting state,
 * since a pooled node flies again.
 */
#include "game/battle/projectiles/BulletEnemy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/projectiles/Flight.h"
#include "game/core/Config.h"
#include "game/core/behaviours/MovementCurve.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr float sightBand = 10;
constexpr float restSeconds = 2;
constexpr int blinks = 3;
constexpr float blinkSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(BulletEnemy);

void BulletEnemy::Fields(FieldVisitor& field) {
    BulletControl::Fields(field);
    field("usingEffect", usingEffect);
    field("effect", effect);
    field("typeClip", typeClip);
    field("isShake", isShake);
    field("isHoldInLand", isHoldInLand);
    field("effectCollison", effectCollison);
    field("posYSpawnEffect", posYSpawnEffect);
}

void BulletEnemy::MoveLevel(int sign) {
    FlyWithin({distance * Flight::Sign(sign), 0}, timeMove, Ease::linear, Flight::alongX,
              sightBand);
}

void BulletEnemy::MoveAlong(int sign, Vec2 dir) {
    FlyWithin(dir * Vec2(sign, 1), glm::length(dir) / timeMove, Ease::linear, Flight::alongY,
              verticalBand);
}

void BulletEnemy::OnTriggerEnter(Collider& other) {
    const Node& touched = other.node();
    if (touched.layer == Config::LM_Barrier) {
        // Goes straight to the pool, past the Recycle() override, so a barrier sets off neither
        // the effect nor the shake.
        ObjectPool::Recycle(node());
    } else if (touched.tag == Config::TAG_PLAYER) {
        SoundManager::PlayClip(typeClip);
        Recycle();
    } else if (touched.tag == Config::TAG_LAND) {
        SoundManager::PlayClip(typeClip);
        isHoldInLand ? StayOnGround() : DropOnGround();
    }
}

void BulletEnemy::StayOnGround() {
    StopMoves();
    const Node& level = posYSpawnEffect ? *posYSpawnEffect : node();
    LaunchFollowUp(node(), effectCollison, {node().WorldPosition().x, level.WorldPosition().y});
}

void BulletEnemy::DropOnGround() {
    if (auto* curve = node().Get<MovementCurve>()) curve->StopMove();
    SetResting(true);
    if (node().Get<Sprite>()) {
        Run(AnimateRecycle());
    } else if (canDestroy) {
        Recycle();
    }
}

// A node without a Rigidbody is left as it is, collider included. At rest the collider is off, so
// a projectile lying on the ground no longer touches the hero.
void BulletEnemy::SetResting(bool resting) {
    auto* body = node().Get<Rigidbody>();
    if (!body) return;
    body->SetVelocity(Vec2(0));
    body->kinematic = resting;
    if (auto* box = node().Get<Collider>()) box->SetEnabled(!resting);
}

// Takes 2 + 3 * (0.1 + 0.1) = 2.6 seconds before it recycles.
Routine BulletEnemy::AnimateRecycle() {
    const Ref<Sprite> sprite = node().Get<Sprite>();
    co_await Seconds(restSeconds);
    for (int blink = 0; blink < blinks; ++blink) {
        sprite->color = Config::colorFade;
        co_await Seconds(blinkSeconds);
        sprite->color = white;
        co_await Seconds(blinkSeconds);
    }
    Recycle();
}

void BulletEnemy::Recycle() {
    if (usingEffect) LaunchFollowUp(node(), effect, node().WorldPosition());
    if (isShake) GameManager::Ins->cameraControl->ImpactShake();
    BulletControl::Recycle();
}

// The node may be hidden in the middle of a blink, so the colour is restored here as well as the
// body and the collider.
void BulletEnemy::OnDisable() {
    BulletControl::OnDisable();
    SetResting(false);
    if (auto* sprite = node().Get<Sprite>()) sprite->color = white;
}

}  // namespace korvel
