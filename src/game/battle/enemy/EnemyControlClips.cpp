// How an enemy plays its clips, and what their events and endings lead to.

#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/enemy/EnemyControl.h"

namespace korvel {
namespace {

// Starts an enemy's clips and turns their events and endings into the hooks that kinds override.
// `StartMove` sets `isAttacking`, which holds the decision until `EndMove` clears it. Events
// arrive in `State_Event` and endings in `State_Complete`, and both settle what concerns a dead
// enemy before anything else. `OnClipStarted` notices when another clip takes over from the hit
// reaction.
constexpr float getUpSpeed = 2;
constexpr float flingSpread = 5;
constexpr int slowestLunge = 10;
constexpr int fastestLunge = 12;

}  // namespace

void EnemyControl::PlayOnce(std::string_view clip) {
    if (!isDead) SetAnimation(clip, false, false);
}

void EnemyControl::PlayLoop(std::string_view clip) {
    // `Move` asks for the running clip in every frame, and restarting it each time would freeze it
    // at its beginning.
    if (isDead || clip == CurrentAnimation()) return;
    ani->ClearTracks();
    ani->Play(0, clip, true, timeMix);
}

void EnemyControl::StartMove(std::string_view clip) {
    if (isDead) return;
    SetAnimation(clip);
    isAttacking = true;
}

void EnemyControl::EndMove() {
    isAttacking = false;
    PlayLoop(aniNormal);
}

void EnemyControl::SetHitBox(size_t index, bool on) {
    // Kinds without hit boxes can call this freely: a missing index or an empty entry is passed
    // over.
    if (index < triggerAtt.size() && triggerAtt[index]) triggerAtt[index]->SetActive(on);
}

void EnemyControl::HitBoxesOff() {
    for (size_t index = 0; index < triggerAtt.size(); ++index) SetHitBox(index, false);
}

void EnemyControl::State_Event(const std::string& clip, const std::string& event) {
    // Tested before `isDead`, since it is the death clip of a dead enemy that brings this event.
    if (event == eventDie) return EnemyDie();
    if (event == eventMove) return OnMoveEvent(clip);
    // The hooks below may call `Hero()`, which does not check for null.
    if (isDead || !FindHero()) return;

    if (event == eventAtt1) {
        OnStrike(clip);
    } else if (event == eventAtt2) {
        OnStrikeEnd(clip);
    } else if (event == eventMoveEnd) {
        OnMoveEndEvent(clip);
    } else {
        OnOtherEvent(clip, event);
    }
}

// Speeds count along the way it faces. With `velocityDie` at 10, a corpse facing left gets from 10
// to 15 to the right, so it flies backwards.
void EnemyControl::OnMoveEvent(const std::string& clip) {
    float forwards = getUpSpeed;
    if (clip == aniDie) {
        forwards = -Random::Range(velocityDie, velocityDie + flingSpread);
    } else if (clip != aniUp) {
        forwards = static_cast<float>(Random::Range(slowestLunge, fastestLunge + 1));
    }
    rib->SetVelocity({forwards * static_cast<float>(Forward()), 0});
}

void EnemyControl::OnMoveEndEvent(const std::string& /*clip*/) {
    StopBody();
}

void EnemyControl::State_Complete(const std::string& clip) {
    if (isDead) {
        OnDeathClipEnd(clip);
    } else if (clip == aniHit) {
        // Calls no `OnRecovered` itself: the idle clip that `EndMove` starts leads there through
        // `OnClipStarted`.
        EndMove();
    } else if (clip == aniUp) {
        PlayLoop(aniNormal);
        OnRecovered();
    } else if (FindHero()) {
        OnClipEnd(clip);
    }
}

void EnemyControl::OnClipEnd(const std::string& clip) {
    if (clip == aniAtt) EndMove();
}

void EnemyControl::OnDeathClipEnd(const std::string& clip) {
    if (clip == aniDie && eventDie.empty()) EnemyDie();
}

// The hit reaction lasts for as long as its clip is the current one, however that ends.
void EnemyControl::OnClipStarted(const std::string& clip) {
    if (!isHiting || clip == aniHit) return;
    isHiting = false;
    HitBoxesOff();
    // An enemy with hit boxes waits out its whole pause again after being hit.
    if (!triggerAtt.empty()) timeAttack.Restart();
    // One that was knocked down recovers later, at the end of `aniUp`.
    if (!isDead && !isFall) OnRecovered();
}

}  // namespace korvel
