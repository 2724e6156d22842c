/*
 * Uses one routine handle, flight, both as the time limit and as the sign that the blade is
 * flying. StartFlight starts it, UpdateMe1 calls Fly while it runs, and touching land stops it,
 * after which the blade waits and withdraws.
 */
#include "game/enemies/attacks/StickingBlade.h"

#include "engine/physics/Collider.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {
namespace {

constexpr float longestFlight = 3;

}  // namespace

void StickingBlade::Fields(FieldVisitor& field) {
    field("speedMove", speedMove);
    field("durationTarget", durationTarget);
    field("posYSpawnEffect", posYSpawnEffect);
}

void StickingBlade::OnDisable() {
    UnRegister();
}

void StickingBlade::StartFlight() {
    Rerun(flight, Extension::Delay(longestFlight, [this] { ObjectPool::Recycle(node()); }));
}

void StickingBlade::UpdateMe1() {
    if (flight.IsRunning()) Fly();
}

void StickingBlade::OnTriggerEnter(Collider& other) {
    if (other.node().tag != Config::TAG_LAND || !flight.IsRunning()) return;
    // Cancels the pending recycle, so the blade can stand its full time, and makes further land
    // contacts return early.
    flight.Stop();
    SoundManager::PlayClip(TypeClip::enemy15Damkiem);
    ObjectPool::Spawn(GameManager::Ins->prefabControl->effectDark,
                      posYSpawnEffect->WorldPosition());
    Extension::StartDelayMethod(*this, durationTarget, [this] { Withdraw(); });
}

void StickingBlade::Withdraw() {
    ObjectPool::Recycle(node());
}

}  // namespace korvel
