/*
 * Passes the battle's wishes for the camera on to the CameraRig of the same node, which holds the
 * bounds, targets, offset and shakes. Two pieces of state are kept here: the kind of the last
 * shake, which decides what later shakes may do, and a flag that bars a second sideways slide.
 * Bound and offset glides are tweens that write into the rig as they run.
 */
#include "game/battle/camera/CameraControl.h"

#include "engine/animation/Tween.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {
namespace {

constexpr float boundGlideSeconds = 3;

}  // namespace

REGISTER_COMPONENT(CameraControl);

std::string CameraControl::Problem() const {
    const CameraRig* rig = node().Get<CameraRig>();
    if (!rig) return "its node has no CameraRig";
    // Shake uses the enum value as the preset index, so three presets cover the indices 0 to 2.
    return rig->shake.presets.size() == 3 ? "" : "the rig needs a small, a big and a huge shake";
}

Camera& CameraControl::MainCamera() const {
    return *Ref(node().Get<Camera>());
}

CameraRig& CameraControl::Rig() const {
    return *Ref(node().Get<CameraRig>());
}

float CameraControl::Left() const {
    return Rig().left.value;
}

float CameraControl::Right() const {
    return Rig().right.value;
}

float CameraControl::Top() const {
    return Rig().top.value;
}

float CameraControl::Bot() const {
    return Rig().bottom.value;
}

bool CameraControl::IsShaking() const {
    return Rig().shake.IsShaking();
}

void CameraControl::Shake(TypeShake type) {
    // This stays set after the shake has ended, so it tells the last kind played and not whether
    // one is running.
    typeShake = type;
    Rig().shake.Play(static_cast<int>(type));
}

void CameraControl::SmallShake() {
    if (!IsShaking()) Shake(TypeShake::small);
}

void CameraControl::ImpactShake() {
    // After a big or huge shake, impacts stay still even once the rig has come to rest, until a
    // direct SmallShake gets through and sets the kind back to small.
    if (typeShake == TypeShake::small) SmallShake();
}

void CameraControl::BigShake() {
    // The kind alone would also block a new big shake after the last one had ended, hence the test
    // for a running one.
    if (IsShaking() && typeShake == TypeShake::big) return;
    if (typeShake == TypeShake::small) Rig().shake.Stop();
    Shake(TypeShake::big);
}

void CameraControl::HugeShake() {
    if (typeShake != TypeShake::big) Rig().shake.Stop();
    Shake(TypeShake::huge);
}

void CameraControl::SetTarget(Node& target, Vec2 offset) {
    Rig().targets = {{.node = target, .offset = offset}};
    Rig().ResetMovement();
}

void CameraControl::CameraFollow(bool x, bool y) {
    Rig().followX = x;
    Rig().followY = y;
}

void CameraControl::SetBound(float right, float left) {
    // Takes effect at once, unlike the glide of SetBoundRight.
    Rig().right = {right, true};
    SetBoundLeft(left);
}

void CameraControl::SetBoundLeft(float left) {
    Rig().left = {left, true};
}

void CameraControl::SetBoundRight(float right) {
    // The bound is on from the first moment and starts at its stored value: from 10 to 25 it moves
    // 5 units a second for 3 seconds.
    Rig().right.on = true;
    const auto place = [this](float x) { Rig().right.value = x; };
    Tween::Value(*this, Right(), right, boundGlideSeconds, place).Easing(Ease::linear);
}

void CameraControl::StartMoveOffset(float from, float to, float seconds) {
    // A call during a slide is dropped, not queued. The offset is not put back at the end, so a
    // return needs its own slide.
    if (isMoved || BattleMode() == ModeGame::Arena) return;
    isMoved = true;
    Tween::Value(*this, from, to, seconds, [this](float x) { Rig().offset = Vec2(x, 0); })
        .Easing(Ease::linear)
        .OnComplete([this] { isMoved = false; });
}

void CameraControl::SetZoom(bool isZoom) {
    Rig().speedZoom = isZoom;
}

void CameraControl::Zoom(float value, bool isOut, float seconds, float callbackDelay,
                         Action callback) {
    // Counts from the camera's height at the time of the call: with a half height of 5 and a value
    // of 1, out gives 6 and in gives 4.
    Rig().ChangeHalfHeight(MainCamera().HalfHeight() + (isOut ? value : -value), seconds);
    if (callback) Extension::StartDelayMethod(*this, callbackDelay, std::move(callback));
}

void CameraControl::Zoom(bool isOut, float seconds) {
    // The callback delay equals the zoom time, so play begins as the zoom ends.
    Zoom(1, isOut, seconds, seconds, [isOut] {
        if (isOut) GameManager::Ins->gameState = GameState::playing;
    });
}

void CameraControl::TransitionEnter() {
    Rig().TransitionEnter();
    CameraFollow(true, true);
}

void CameraControl::TransitionExit(const Action& callback) {
    CameraFollow(false, false);
    Rig().TransitionExit();
    if (callback) callback();
}

}  // namespace korvel
