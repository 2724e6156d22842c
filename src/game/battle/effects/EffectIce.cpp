/*
 * Turns touches of enemy bodies into new effects for the same attacker, up to four for each time
 * it is enabled.
 */
#include "game/battle/effects/EffectIce.h"

#include "engine/physics/Collider.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {
namespace {

constexpr int maxEffects = 4;

}  // namespace

REGISTER_COMPONENT(EffectIce);

void EffectIce::Fields(FieldVisitor& field) {
    field("effect", effect);
    field("posY", posY);
}

void EffectIce::OnTriggerEnter(Collider& other) {
    if (countIce >= maxEffects || !IsEnemyBody(other.node())) return;
    ++countIce;
    // Only x comes from the body; the height is fixed, however high the enemy is.
    const Vec2 place{other.node().WorldPosition().x, posY};
    LaunchAttack<EffectSkill>(AttackerOf(node()), effect, place)
        .Play(GameManager::Ins->spawnManager->playerControl->node());
}

}  // namespace korvel
