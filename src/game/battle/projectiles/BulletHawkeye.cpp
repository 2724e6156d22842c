/*
 * Replaces the contact handling of the base class: an enemy's body sets down `effectArea` and ends
 * the projectile, while other contacts, the ground included, are ignored.
 */
#include "game/battle/projectiles/BulletHawkeye.h"

#include "engine/physics/Collider.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {
namespace {

constexpr float areaSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(BulletHawkeye);

void BulletHawkeye::Fields(FieldVisitor& field) {
    BulletPlayer::Fields(field);
    field("effectArea", effectArea);
}

std::string BulletHawkeye::Problem() const {
    return effectArea ? "" : "it needs an effectArea";
}

void BulletHawkeye::OnTriggerEnter(Collider& other) {
    if (!IsEnemyBody(other.node())) return;
    // The result is dereferenced unchecked, which relies on Problem() asking for an `effectArea`.
    const LifeRef<Node> area = *LaunchFollowUp(node(), effectArea, other.node().WorldPosition());
    // The delay belongs to the GameManager because the projectile itself is recycled right below.
    // The area may be gone before the 0.4 seconds are over, hence the LifeRef and the test.
    Extension::StartDelayMethod(*GameManager::Ins, areaSeconds, [area] {
        if (area) ObjectPool::Recycle(*area);
    });
    Recycle();
}

}  // namespace korvel
