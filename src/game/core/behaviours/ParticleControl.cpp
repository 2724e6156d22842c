#include "engine/render/Particles.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

/// Recycles an effect when the `duration` of the particles on its node is over.
class ParticleControl : public Component {
public:
    void Fields(FieldVisitor& field) override { field("parent", parent); }

private:
    void OnEnable() override {
        const Particles* particles = node().Get<Particles>();
        if (!particles) return;
        Extension::StartDelayMethod(*this, particles->duration,
                                    [this] { ObjectPool::Recycle(parent ? *parent : node()); });
    }

    /// The pooled instance, where that is not this node.
    Ref<Node> parent;
};

REGISTER_COMPONENT(ParticleControl);

}  // namespace korvel
