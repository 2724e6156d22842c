/*
 * Carries a hero through its time in battle: reading the template, resetting on enable, playing
 * the entrance and stepping every frame. Update first keeps a running skill's clock; once the hero
 * is under control and the battle is ready, it tests the ground, lets the driver act and then
 * walks. OnEnable clears canChangeAni and the end of Appear sets it, so none of that later work
 * runs during the entrance. The ends of clips come back through State_Complete, which passes them
 * on to the combo, dash and landing code.
 */
#include "game/battle/hero/PlayerControl.h"

#include "engine/animation/Afterimage.h"
#include "engine/animation/AnimatedFigure.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/battle/hero/HeroDriver.h"
#include "game/battle/hub/GameManager.h"

namespace korvel {

void PlayerControl::Fields(FieldVisitor& field) {
    BaseCharacterController::Fields(field);
    clips.Fields(field);
    field("heroType", heroType);
    field("canAddBlood", canAddBlood);
    field("listObjectSkill", listObjectSkill);
    field("triggerAtt", triggerAtt);

    field("moveSpeed2", moveSpeed2);
    field("layerGround", layerGround);
    field("forceJump", forceJump);
    field("forceJumpAtk", forceJumpAtk);
    field("forceJumpAtk2", forceJumpAtk2);
    field("forceMoveAndJump", forceMoveAndJump);

    field("typeClipAtk", typeClipAtk);
    field("jumpAtk", jumpAtk);
    field("jumpDownAtk", jumpDownAtk);

    field("posCheckGround", posCheckGround);
    field("posHeal", posHeal);
    field("posFollow", posFollow);
    field("shieldItem", shieldItem);
    field("buffDamageItem", buffDamageItem);
    field("stock", stock);
    field("iconMe", iconMe);
    field("footing", footing);
    field("hpItem", hpItem);
    field("parHeal", parHeal);
}

void PlayerControl::OnCreate() {
    BaseCharacterController::OnCreate();
    afterimage = node().GetInChildren<Afterimage>();
    driver = node().Get<HeroDriver>();
}

void PlayerControl::OnEnable() {
    if (isAI) CopyPlayersTraining();
    BaseCharacterController::OnEnable();
    canChangeAni = isDead = isJumping = false;
    isProtect = isProtectByItem = isReflect = false;
    speedBonus = jumpBonus = 0;
    ani->look.flash = 0;
    CancelTimers();
    // Ends a stun or catch left from before, and with it restores the clip speed to 1 and hides
    // the stun marker.
    BreakFree();
}

void PlayerControl::OnDisable() {
    StopAttacking();
    // A pool must never hand out a hero that has changed its driver or its side.
    if (!IsPlayersHero()) node().Destroy();
}

void PlayerControl::Update() {
    // Also once the fight is decided, or a looping skill would never end.
    if (isSkill) UpdateSkill();
    if (!canChangeAni || !GameManager::Ins->isReady) return;
    // Comes before the driver and the walk, so that both see this frame's grounded and isJumping.
    CheckGround();
    if (footing) footing->SetActive(IsPlayersHero() && !isJumping && !isDead);
    if (driver && driver->IsLive()) driver->Drive();
    // Read after the driver has run: a dash begun in Drive already suppresses this frame's walking
    // step.
    if (!IsHelpless() && !isJumping && !isDashing) Movement();
}

HeroDriver* PlayerControl::ReplaceDriver(std::string_view name) {
    if (driver) driver->Remove();
    std::unique_ptr<Component> made = MakeComponent(name);
    // If the component is not a HeroDriver, the cast gives null, `made` frees it on return, and
    // Update skips driving.
    driver = dynamic_cast<HeroDriver*>(made.get());
    if (driver) node().Add(std::move(made));
    return driver.get();
}

void PlayerControl::StartAppear() {
    coinCollect = 0;
    totalExp = 0;
    shieldItem->SetActive(false);
    Run(Appear());
}

Routine PlayerControl::Appear() {
    SetAnimation(clips.aniStart);
    // Waits for the clip's length, because State_Complete has no branch for the entrance clip.
    co_await Seconds(ani->ClipLength(clips.aniStart));
    canChangeAni = true;
    DrawInFront(false);
    PlayIdle();
    GameManager::Ins->gameState = GameState::playing;
}

void PlayerControl::ReSpawn() {
    node().Restart();
    ShowHealth();
    StartAppear();
}

void PlayerControl::PlayIdle(bool isMix, float timeMix) {
    SetAnimation(clips.aniNormal, true, isMix, timeMix);
}

void PlayerControl::DrawInFront(bool inFront) {
    ani->sortingLayer = Layers::Sorting(inFront ? "Land" : "Player");
}

void PlayerControl::State_Complete(const std::string& clip) {
    if (const int hit = clips.ComboHitOf(clip); hit >= 0) {
        EndCombo(hit);
    } else if (clip == clips.aniDash) {
        EndDashClip();
    } else if (clip == clips.aniJumpUp) {
        // The rise plays once and hands over to a loop, which lasts until CheckGround finds the
        // ground or another clip replaces it.
        if (!isDead) SetAnimation(clips.aniJumping, true, false);
    } else if (clip == clips.LandingStrike()) {
        EndLandingStrike();
    }
}

}  // namespace korvel
