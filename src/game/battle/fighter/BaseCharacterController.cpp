/*
 * Holds the state that fighters have in common and ties it to a figure and a body on the node
 * tree. Creation finds the figure and routes its three signals to the virtual State_ handlers,
 * enabling refills the health, and hits then travel as a DamageAttack from one fighter's
 * GetDamageAttack to another's TakeDamage. Methods that use the figure check for it first, so a
 * fighter without one still works.
 */
#include "game/battle/fighter/BaseCharacterController.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hub/Sides.h"

namespace korvel {

void BaseCharacterController::Fields(FieldVisitor& field) {
    field("typeCharacter", typeCharacter);
    field("exp", exp);
    field("expTournament", expTournament);
    field("scoreTournament", scoreTournament);
    field("moveSpeed", moveSpeed);
    field("decreaseSpeed", decreaseSpeed);
}

void BaseCharacterController::OnCreate() {
    rib = node().Get<Rigidbody>();
    if (!ani) ani = node().GetInChildren<AnimatedFigure>();
    if (!ani) return;
    ani->started.Connect(*this, [this](const std::string& clip) { State_Start(clip); });
    ani->completed.Connect(*this, [this](const std::string& clip) { State_Complete(clip); });
    ani->event.Connect(*this, [this](const std::string& clip, const std::string& event) {
        State_Event(clip, event);
    });
}

void BaseCharacterController::OnEnable() {
    node().flipped = false;
    // Takes `hp` as it stands now, so a new full health has to be set before the node is enabled
    // or be copied by hand.
    currentHP = hp;
}

DamageAttack BaseCharacterController::GetDamageAttack(float bonusDamage) {
    DamageAttack hit;
    hit.damage = isSkill ? attackMagic : attack + bonusDamage;
    hit.isSkill = isSkill;
    hit.isCrit = isCrit;
    hit.isFall = isDamageFall;
    hit.isPushBack = isDamagePush;
    hit.isAddBlood = isAddBlood;
    hit.isShock = isShock;
    hit.timeShock = timeShock;
    return hit;
}

void BaseCharacterController::TakeDamage(const DamageAttack& damageValue) {
    // Clamping makes the exact comparison below valid: 30 health minus a hit of 50 gives 0, not
    // -20.
    currentHP = std::max(currentHP - damageValue.damage, 0.0f);
    if (currentHP == 0) isDead = true;
}

float BaseCharacterController::GetPercentHp() const {
    // Rounding up keeps a living fighter's bar from reading empty: 0.5 of 200 is 0.25 percent,
    // which becomes 0.01. `hp` must be above 0, as it is the divisor.
    return std::ceil(currentHP / hp * 100) / 100;
}

void BaseCharacterController::SetupEnemy() {
    ChangeLayerToEnemy(node());
}

void BaseCharacterController::SetAnimation(std::string_view nameAni, bool loop, bool isMix,
                                           float timeMix) {
    // Returning for the current clip lets callers ask for the same one every frame without
    // restarting it.
    if (nameAni.empty() || !ani || nameAni == CurrentAnimation()) return;
    if (!isMix) ani->ClearTracks();
    ani->Play(0, nameAni, loop, isMix ? timeMix : 0);
}

void BaseCharacterController::SetAnimation(std::string_view nameAni) {
    if (nameAni.empty() || !ani) return;
    ani->ClearTracks();
    ani->Play(0, nameAni, false);
}

const std::string& BaseCharacterController::CurrentAnimation() const {
    // The result is a reference, so the empty name has to outlive the call.
    static const std::string none;
    return ani ? ani->CurrentClip() : none;
}

void BaseCharacterController::SetSkin(std::string_view skin) {
    // Looks again because a skin may be asked for before OnCreate has found the figure.
    if (!ani) ani = node().GetInChildren<AnimatedFigure>();
    if (ani && !skin.empty()) ani->SetSkin(skin);
}

Rect BaseCharacterController::Body() const {
    // Starts unset rather than as a zero rectangle, which would stretch the union to the world's
    // origin.
    std::optional<Rect> body;
    for (const auto& component : node().Components()) {
        const auto* shape = dynamic_cast<const Collider*>(component.get());
        if (!shape || !shape->IsEnabled()) continue;
        const Rect bounds = shape->WorldShape().Bounds();
        body =
            body ? Rect{glm::min(body->min, bounds.min), glm::max(body->max, bounds.max)} : bounds;
    }
    return body.value_or(Rect::Around(node().WorldPosition(), Vec2(0)));
}

}  // namespace korvel
