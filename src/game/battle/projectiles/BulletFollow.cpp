/*
 * Moves a projectile towards the node that ChooseTarget settles on, one step per UpdateMe1 while
 * `canMove` is set. The enemy layer is searched before the boss layer, and the hero becomes the
 * target when both come up empty. Turning precedes the step, so the step already follows the new
 * heading.
 */
#include "game/battle/projectiles/BulletFollow.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/projectiles/Flight.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {
namespace {

constexpr float hoverOffsets[] = {-4, -3, -1, 1, 2, 5};
constexpr float turnRate = 3;
constexpr float searchStep = 0.1f;

}  // namespace

REGISTER_COMPONENT(BulletFollow);

void BulletFollow::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("speedMove", speedMove);
    field("LayerEnemy", LayerEnemy);
    field("LayerBoss", LayerBoss);
    field("canMove", canMove);
}

void BulletFollow::OnEnable() {
    Register();
    node().angle = 0;
    node().flipped = false;
}

// A reused projectile stands still until `canMove` is set again.
void BulletFollow::OnDisable() {
    UnRegister();
    target = {};
    canMove = false;
}

void BulletFollow::UpdateMe1() {
    if (!canMove) return;
    ChooseTarget();
    if (!target) return;
    Flight::Steer(node(), Flight::alongY, target->WorldPosition() + randPos, turnRate);
    node().Translate(Flight::alongY * Time::Delta() * speedMove);
}

void BulletFollow::ChooseTarget() {
    Node* prey = Search(LayerEnemy);
    if (!prey) prey = Search(LayerBoss);

    // Each call that finds no prey draws a new offset, so the aim point jumps between spots 1 to 5
    // units beside the hero. Without a hero the target is empty and UpdateMe1 moves nothing.
    if (!prey) {
        const Ref<PlayerControl> hero = GameManager::Ins->spawnManager->playerControl;
        target = hero ? LifeRef<Node>(hero->node()) : LifeRef<Node>();
        randPos = {hoverOffsets[Random::Range(0, static_cast<int>(std::size(hoverOffsets)))], 0};
    } else if (!target || !target->IsActive()) {
        target = *prey;
        randPos = Vec2(0);
    }
}

// The cast shifts the circle by just 0.1, so it is nearly a plain overlap test. The first hit is
// taken without comparing distances.
Node* BulletFollow::Search(LayerMask layers) const {
    const auto found = Physics::CastAll(Shape::Circle(node().WorldPosition(), radius),
                                        Direction(45) * searchStep, layers);
    return found.empty() ? nullptr : &found.front()->node();
}

}  // namespace korvel
