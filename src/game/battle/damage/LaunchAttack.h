#pragma once

#include "game/core/services/ObjectPool.h"

namespace korvel {

class BaseCharacterController;

/// Gives a node and all below it the tags and layers of a fighter's side.
void PutOnSideOf(const BaseCharacterController& fighter, Node& object);

/// Makes every `DamageController` on a node or below it hurt for the attacker, on that one's side.
/// With none they hurt nobody, whoever used the object before.
void ArmAttack(Node& object, BaseCharacterController* attacker);

/// For whom a projectile or an effect hurts, if for anyone.
BaseCharacterController* AttackerOf(const Node& object);

/// Takes a projectile or an effect from the pool and arms it. Gives it, or its component `T`:
///     LaunchAttack<BulletControl>(this, knife, hand->WorldPosition()).MoveX(sign, 8);
template <class T = Node>
T& LaunchAttack(BaseCharacterController* attacker, const Template& source, Vec2 position,
                Rotation rotation = {}) {
    T& object = ObjectPool::Spawn<T>(source, position, rotation);
    ArmAttack(NodeOf(object), attacker);
    return object;
}

/// What a projectile or an effect leaves behind, hurting for the same attacker. None without a
/// template.
Node* LaunchFollowUp(const Node& origin, const Template& source, Vec2 position);

/// Whether a node that an attack has just touched is the body of an enemy or a boss.
bool IsEnemyBody(const Node& touched);

}  // namespace korvel
