#include "engine/physics/Collider.h"
#include "game/battle/damage/LaunchAttack.h"

namespace korvel {

/// Bursts into an effect when something with a certain tag touches it.
class TriggerEnemy : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("tagTarget", tagTarget);
        field("eff", eff);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.node().tag != tagTarget) return;
        LaunchFollowUp(node(), eff, node().WorldPosition());
        ObjectPool::Recycle(node());
    }

    std::string tagTarget;
    Template eff;
};

REGISTER_COMPONENT(TriggerEnemy);

}  // namespace korvel
