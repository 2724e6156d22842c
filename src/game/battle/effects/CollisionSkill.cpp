/*
 * On contact with a common enemy, takes a spark from the pool for the same attacker, swells it and
 * gives it back.
 */
#include "game/battle/effects/CollisionSkill.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/core/Config.h"

namespace korvel {
namespace {

constexpr float firstScale = 0.15f;
constexpr float lastScale = 0.3f;

}  // namespace

REGISTER_COMPONENT(CollisionSkill);

void CollisionSkill::Fields(FieldVisitor& field) {
    field("effect", effect);
    field("duration", duration);
}

void CollisionSkill::OnTriggerEnter(Collider& other) {
    // IsEnemyBody accepts bosses too, so they are ruled out separately.
    if (!IsEnemyBody(other.node()) || other.node().layer == Config::LM_Boss) return;
    const Ref<Node> spark = LaunchFollowUp(node(), effect, node().WorldPosition());
    if (!spark) return;
    // A pooled spark may still have the final size of its last use.
    spark->scale = Vec2(firstScale);
    Tween::Scale(*spark, lastScale, duration).OnComplete([spark] { ObjectPool::Recycle(spark); });
}

}  // namespace korvel
