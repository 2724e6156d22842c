/*
 * Takes the spirit through one pass: SetTarget plays the appearing clip, whose end sets isReady
 * and lets UpdateMe1 drift it. Coming close enough along x clears isReady and runs Strike, and the
 * end of the attack clip sends it up and back to the pool. isReady thus marks the drifting stage,
 * and while it is false the follow code leaves the position to the rise.
 */
#include "game/enemies/attacks/FollowTarget.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/fighter/BaseCharacterController.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr float strikeRange = 0.2f;
constexpr float strikeDelay = 0.3f;
constexpr float riseHeight = 2.6f;
constexpr float riseSeconds = 1;

}  // namespace

REGISTER_COMPONENT(FollowTarget);

void FollowTarget::Fields(FieldVisitor& field) {
    field("ani", ani);
    field("aniApear", aniApear, Names::Clip);
    field("aniIdle", aniIdle, Names::Clip);
    field("aniAtk", aniAtk, Names::Clip);
    field("width", width);
    field("height", height);
    field("widthDamping", widthDamping);
    field("heightDamping", heightDamping);
    field("notFollowX", notFollowX);
    field("notFollowY", notFollowY);
    field("posX", posX);
    field("posY", posY);
    field("isUsingEffect", isUsingEffect);
    field("effectPrefab", effectPrefab);
    field("posEffect", posEffect);
}

void FollowTarget::OnCreate() {
    ani->completed.Connect(*this, [this](const std::string& clip) { OnClipEnd(clip); });
}

void FollowTarget::SetTarget(Node& newTarget, BaseCharacterController& summoner) {
    isReady = false;
    // A rise or strike still pending from an earlier use would otherwise recycle the node or
    // launch an attack during this one.
    Tween::Kill(node());
    StopRoutines();
    target = newTarget;
    characterController = summoner;
    ani->Play(0, aniApear, false);
}

void FollowTarget::UpdateMe1() {
    if (!target || !isReady) return;
    const Vec2 goal = target->WorldPosition();
    Vec2& place = node().position;
    // Closes a share of the gap each frame: a damping of 2 and a frame of 0.02 s cover 4% of it.
    // The clamp keeps a long frame from overshooting.
    place.x =
        notFollowX ? posX : Lerp(place.x, goal.x + width, Clamp01(widthDamping * Time::Delta()));
    place.y = notFollowY && !notFollowX
                  ? posY
                  : Lerp(place.y, goal.y + height, Clamp01(heightDamping * Time::Delta()));
    node().flipped = target->flipped;
    if (std::abs(place.x - goal.x) > strikeRange) return;
    isReady = false;
    if (isUsingEffect) Run(Strike());
}

Routine FollowTarget::Strike() {
    ani->Play(0, aniAtk, false);
    co_await Seconds(strikeDelay);
    LaunchAttack(characterController.get(), effectPrefab, {node().position.x, posEffect});
}

void FollowTarget::OnClipEnd(const std::string& clip) {
    if (clip == aniIdle) return;
    ani->Play(0, aniIdle, true);
    // Only the appearing clip opens the drift; the attack's end falls through to the rise.
    isReady = clip == aniApear;
    if (isReady) return;
    SoundManager::PlayClip(TypeClip::enemy6);
    Tween::MoveY(node(), riseHeight, riseSeconds).Relative().OnComplete([this] {
        ObjectPool::Recycle(node());
    });
}

}  // namespace korvel
