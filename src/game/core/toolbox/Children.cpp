/*
 * Empties a parent node and returns it for chaining.
 */
#include "game/core/toolbox/Children.h"

#include "game/core/services/ObjectPool.h"

namespace korvel::Extension {

Node& Clear(Node& parent) {
    for (Node* child : parent.Children()) child->Destroy();
    return parent;
}

Node& HideChild(Node& parent) {
    // Walks a copy, since recycling may change the parent's own list.
    for (Node* child : std::vector(parent.Children())) ObjectPool::Recycle(*child);
    return parent;
}

}  // namespace korvel::Extension
