/*
 * Passes each stock entry's template and count on to the static `ObjectPool::Stock` at scene
 * start, in the order of the list.
 */
#include "game/core/services/PoolStock.h"

#include "game/core/services/ObjectPool.h"

namespace korvel {

REGISTER_COMPONENT(PoolStock);

void PoolStock::Entry::Fields(FieldVisitor& field) {
    field("template", source);
    field("count", count);
}

void PoolStock::Fields(FieldVisitor& field) {
    field("stock", stock);
}

void PoolStock::Start() {
    for (const Entry& entry : stock) ObjectPool::Stock(entry.source, entry.count);
}

}  // namespace korvel
