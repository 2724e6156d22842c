/*
 * Picks the target that stands for a node and tells whether it may respond, which the groups on
 * its ancestors can veto.
 */
#include "engine/ui/pointer/PointerTarget.h"

#include "engine/render/Canvas.h"

namespace korvel {

REGISTER_COMPONENT(Blocker);

PointerTarget* PointerTarget::On(const Node& node) {
    PointerTarget* found = nullptr;
    for (const auto& component : node.Components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        // A `Blocker` found earlier gives way to any later live target; another kind keeps its
        // place.
        if (target && target->IsLive() && (!found || dynamic_cast<Blocker*>(found))) found = target;
    }
    return found;
}

bool PointerTarget::Hears() const {
    for (const Node* outer = &node(); outer; outer = outer->Parent()) {
        const Group* group = outer->Get<Group>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return IsLive() && interactable;
}

}  // namespace korvel
