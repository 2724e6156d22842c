/*
 * Filters what enters the trigger by layer, spawns the effect at the attack's position, and
 * recycles the attack itself if it has the enemy attack tag and no parent.
 */
#include "engine/physics/Collider.h"
#include "game/battle/fighter/BaseCharacterController.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

/// A trigger that sparks where enemies' attacks touch it, and swallows those that fly free.
class ProtectPlayer2 : public Component {
public:
    void Fields(FieldVisitor& field) override { field("effect", effect); }

private:
    void OnTriggerEnter(Collider& other) override {
        Node& attack = other.node();
        if (attack.layer != Config::LM_Enemy_Atk || GuardsAnEnemy()) return;
        ObjectPool::Spawn(effect, attack.WorldPosition());
        // An attack with a parent belongs to a larger object, so it sparks but stays where it is.
        if (attack.tag == Config::TAG_ATK_ENEMY && !attack.Parent()) ObjectPool::Recycle(attack);
    }

    bool GuardsAnEnemy() const {
        // Without a character above it, the shield counts as not being an enemy's.
        const auto* bearer = node().GetInParents<BaseCharacterController>();
        return bearer && bearer->IsEnemySide();
    }

    Template effect;
};

REGISTER_COMPONENT(ProtectPlayer2);

}  // namespace korvel
