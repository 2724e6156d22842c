// What an enemy chooses to do in each frame, and how it walks.

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {
namespace {

/// Along the enemy's own x axis, which points behind it.
constexpr float runPace = -1.2f;
constexpr float backOffSeconds = 2;
// The room behind an enemy below which it comes back into view, and below which it stands fast.
constexpr float leastRoom = 0.3f;
constexpr float roomToBackOff = 0.8f;

}  // namespace

PlayerControl* EnemyControl::FindHero() {
    return GameManager::Ins->spawnManager->playerControl.get();
}

PlayerControl& EnemyControl::Hero() {
    return *GameManager::Ins->spawnManager->playerControl;
}

Vec2 EnemyControl::ToHero() const {
    return Hero().node().WorldPosition() - node().WorldPosition();
}

// With the hero to its left, the right edge at 10 and its body reaching to 9.5, the room is 0.5.
float EnemyControl::RoomBehind() const {
    const CameraControl& camera = *GameManager::Ins->cameraControl;
    const Rect body = Body();
    return ToHero().x < 0 ? camera.Right() - body.max.x : body.min.x - camera.Left();
}

bool EnemyControl::IsOutOfBounds() const {
    return RoomBehind() < leastRoom;
}

bool EnemyControl::IsCornered() const {
    return RoomBehind() < roomToBackOff;
}

void EnemyControl::UpdateMe1() {
    if (FindHero()) MovementAndAttack();
}

void EnemyControl::MovementAndAttack() {
    // The idle clip means that no move is under way, so a flag left by a move that was cut short
    // cannot hold the enemy for good.
    if (CurrentAnimation() == aniNormal) isAttacking = false;
    if (IsHeld()) return;

    const float distance = std::abs(ToHero().x);
    // Nothing strikes from where the hero cannot see it.
    if (IsOutOfBounds()) return Chase();
    // Asked before the reach is looked at, so a kind can use a skill from afar.
    if (TrySkill(distance)) return;
    // With a reach of 1.5, it runs at a distance of 2 and backs off or attacks at 1.
    if (distance >= offsetXAtt) {
        Chase();
    } else if (BacksOff(distance)) {
        MoveFarPlayer();
        Move();
    } else {
        Attack();
    }
}

bool EnemyControl::IsHeld() const {
    return isDead || isShocked || isAttacking || isFall || cantMove || isHiting || !canStart;
}

bool EnemyControl::BacksOff(float distance) {
    if (!canMoveBack || distance > offsetXMoveBack || countHit < maxHit) return false;
    // A cornered enemy keeps its `countHit`, so it can still back off once it has room.
    if (IsCornered()) return false;
    Extension::StartDelayMethod(*this, backOffSeconds, [this] { countHit = 0; });
    return true;
}

void EnemyControl::Attack() {
    FaceHero();
    // While the pause runs it idles, and `PlayLoop` leaves an idle clip that is already playing
    // alone.
    timeAttack.IsReady() ? StartAttack() : PlayLoop(aniNormal);
}

void EnemyControl::StartAttack() {
    SoundManager::PlayClip(typeClipAtk);
    StartMove(aniAtt);
}

void EnemyControl::Chase() {
    RunToPlayer(runPace, true);
    Move();
}

void EnemyControl::RunToPlayer(float value, bool ignoreOffset) {
    const float offset = ToHero().x;
    if (!ignoreOffset && std::abs(offset) <= offsetXAtt) return;
    offset < 0 ? RunToTheLeft(value) : RunToTheRight(value);
}

// The pace is the same negative number both ways, as the flip turns the axis that it is measured
// along.
void EnemyControl::MoveFarPlayer() {
    ToHero().x < 0 ? RunToTheRight(runPace) : RunToTheLeft(runPace);
}

void EnemyControl::RunToTheLeft(float value) {
    FlipCharacter(false);
    MoveHorizontal(value);
}

void EnemyControl::RunToTheRight(float value) {
    FlipCharacter(true);
    MoveHorizontal(value);
}

void EnemyControl::Move() {
    if (isDead || isShocked || isFall || isHiting || isHide || !canStart) return;
    if (MoveDir.x != 0 || (isFly && MoveDir.y != 0)) PlayLoop(aniRun);
    // Turns the pace into this frame's step in place, so the pace must be set anew before each
    // call. A pace of -1.2 with a `moveSpeed2` of 2, a frame of 0.02 seconds and a bonus of 1
    // gives -0.048.
    MoveDir.x = MoveDir.x * moveSpeed2 * Time::Delta() * speedBonus;
    if (isFly) MoveDir.y = MoveDir.y * moveSpeed2 * Time::Delta();
    node().Translate(MoveDir);
}

// Ends a lunge or a fling, which are velocities. Running is done by `Translate` and stops when
// `Move` is no longer called.
void EnemyControl::StopBody() {
    rib->SetVelocity(Vec2(0));
}

}  // namespace korvel
