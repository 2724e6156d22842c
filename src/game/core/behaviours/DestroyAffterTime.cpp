/*
 * Starts a countdown of `time` at each enabling of the node, then destroys, recycles or
 * deactivates it as `typeDestroy` says.
 */
#include "game/core/behaviours/DestroyAffterTime.h"

#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

REGISTER_COMPONENT(DestroyAffterTime);

void DestroyAffterTime::Fields(FieldVisitor& field) {
    field("time", time);
    field("typeDestroy", typeDestroy);
}

// A node that is recycled or hidden and later shown again gets a fresh countdown from here.
void DestroyAffterTime::OnEnable() {
    switch (typeDestroy) {
        case TypeDestroy::destroy: After("destroy", time, [this] { node().Destroy(); }); break;
        case TypeDestroy::recycle:
            Extension::StartDelayMethod(*this, time, [this] { ObjectPool::Recycle(node()); });
            break;
        case TypeDestroy::hide:
            Extension::StartDelayMethod(*this, time, [this] { node().SetActive(false); });
            break;
    }
}

}  // namespace korvel
