#include "engine/physics/Collider.h"
#include "game/battle/fighter/BaseCharacterController.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

/// Swallows the projectiles of the hero's side, but never a hit box that is part of something.
class CollistionEnemy : public Component {
    void OnTriggerEnter(Collider& other) override {
        Node& attack = other.node();
        const bool isLoose =
            ObjectPool::IsSpawned(attack) && !attack.GetInParents<BaseCharacterController>();
        if (isLoose && attack.tag == Config::TAG_PLAYER_ATT) ObjectPool::Recycle(attack);
    }
};

REGISTER_COMPONENT(CollistionEnemy);

}  // namespace korvel
