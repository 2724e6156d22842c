/*
 * Plays a pooled effect and lets its clip drive the rest: events switch colliders or start a
 * burst, and the clip's end returns it to the pool. Movement is separate and runs on tweens, which
 * bring their own ending. Since the node is reused, OnDisable stops the tweens and restores the
 * colliders for the next use.
 */
#include "game/battle/effects/EffectSkill.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/projectiles/Flight.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {
namespace {

constexpr float sightBand = 10;
constexpr float stride = 3;

}  // namespace

REGISTER_COMPONENT(EffectSkill);

void EffectSkill::Fields(FieldVisitor& field) {
    field("canMove", canMove);
    field("autoKill", autoKill);
    field("isLoop", isLoop);
    field("timeLoop", timeLoop);
    field("timeMove", timeMove);
    field("canMoveBack", canMoveBack);
    field("distanceX", distanceX);
    field("timeMoveBack", timeMoveBack);
    field("nameAni", nameAni, Names::Clip);
    field("aniStart", aniStart, Names::Clip);
    field("eventEnd", eventEnd, Names::Event);
    field("disableBoxInStart", disableBoxInStart);
    field("eventCall", eventCall, Names::Event);
    field("eventBoomb", eventBoomb, Names::Event);
    field("timeDelayCallback", timeDelayCallback);
    field("effectBoomb", effectBoomb);
    field("box", box);
}

void EffectSkill::OnCreate() {
    col = node().Get<Collider>();
    if (disableBoxInStart && col) col->SetEnabled(false);
    ani = node().GetInChildren<AnimatedFigure>();
    if (!ani) return;
    ani->event.Connect(*this, [this](const std::string& /*clip*/, const std::string& event) {
        State_Event(event);
    });
    ani->completed.Connect(*this, [this](const std::string& clip) { State_Complete(clip); });
}

void EffectSkill::OnEnable() {
    // State_Complete ignores looping effects, so this timer is what ends them.
    if (isLoop) Extension::StartDelayMethod(*this, timeLoop, [this] { Recycle(); });
}

void EffectSkill::OnDisable() {
    // A tween left running would go on moving the node after its return to the pool.
    Tween::Kill(node());
    if (box) box->SetEnabled(true);
    // Comes after the box is switched on: if both are the same collider, it must end up off.
    if (disableBoxInStart && col) col->SetEnabled(false);
}

void EffectSkill::Play() {
    if (ani) ani->Play(0, nameAni, isLoop);
}

void EffectSkill::Play(const Node& caster) {
    // Clears a rotation left from the spawn or an earlier use, so that only the flip gives the
    // direction.
    node().angle = 0;
    node().flipped = caster.flipped;
    Play();
}

void EffectSkill::SpawnStart() {
    if (ani) ani->Play(0, aniStart, false);
}

float EffectSkill::GetDuration() const {
    return ani ? ani->ClipLength(nameAni) : 0;
}

void EffectSkill::Recycle() {
    // Without autoKill the node stays enabled and OnDisable does not run, so the box is restored
    // here too.
    if (box) box->SetEnabled(true);
    Tween::Kill(node());
    if (autoKill) ObjectPool::Recycle(node());
}

void EffectSkill::State_Event(const std::string& event) {
    // One event does one thing: if two of the names are equal, the earlier branch wins.
    if (event == eventCall) {
        if (col) col->SetEnabled(true);
    } else if (event == eventBoomb) {
        Run(Burst());
    } else if (event == eventEnd && box) {
        box->SetEnabled(false);
    }
}

void EffectSkill::State_Complete(const std::string& clip) {
    if (!autoKill || isLoop) return;
    if (clip == nameAni) {
        ObjectPool::Recycle(node());
    } else if (clip == aniStart) {
        // The opening clip has ended, so the main one follows; its own end then recycles the node.
        Play();
    }
}

Routine EffectSkill::Burst() {
    co_await Seconds(timeDelayCallback);
    // Must come before the recycling, as the attacker and the position are read from this node.
    LaunchFollowUp(node(), effectBoomb, node().WorldPosition());
    ObjectPool::Recycle(node());
}

void EffectSkill::Slide(float offsetX, float seconds, Action atEnd) {
    // Relative, so each step starts from where the node is now.
    Tween::MoveX(node(), offsetX, seconds)
        .Relative()
        .Easing(Ease::linear)
        .OnComplete(std::move(atEnd));
}

void EffectSkill::Move(float offsetX) {
    Slide(offsetX, timeMove, [=, this] {
        // Checked only between steps: an offset of 3 with a timeMove of 0.5 gives 6 units a
        // second, tested twice a second.
        Flight::IsNearCamera(node(), Flight::alongX, sightBand) ? Move(offsetX) : Recycle();
    });
}

void EffectSkill::Move(float offsetX, Action callback) {
    Slide(offsetX, timeMove, [this, callback = std::move(callback)] {
        if (callback) callback();
        Recycle();
    });
}

void EffectSkill::MovementEnemy(const Node& enemy) {
    if (!canMove) return;
    node().flipped = enemy.flipped;
    // Enemies and heroes face opposite ways when flipped: a flipped enemy sends the effect by +3,
    // a flipped hero by -3.
    if (!canMoveBack) Move(enemy.flipped ? stride : -stride);
}

void EffectSkill::Movement(const Node& player, Action callback) {
    if (!canMove) return;
    node().flipped = player.flipped;
    const float sign = player.flipped ? -1 : 1;
    canMoveBack ? MoveAndBack(std::move(callback), sign) : Move(stride * sign);
}

void EffectSkill::MoveAndBack(Action callback, float sign) {
    const Action complete = [this, callback = std::move(callback)] {
        if (callback) callback();
        // Goes to the pool even without autoKill, unlike Recycle.
        ObjectPool::Recycle(node());
    };
    // With a distanceX of 5 and a sign of -1 it moves by -5, turns round, and moves by +5 to where
    // it began.
    Slide(distanceX * sign, timeMove, [=, this] {
        node().flipped = !node().flipped;
        Slide(-distanceX * sign, timeMoveBack, complete);
    });
}

}  // namespace korvel
