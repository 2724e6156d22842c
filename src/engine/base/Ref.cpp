/*
 * Frees a tombstone with its last holder, and ends the program when an empty `Ref` is
 * dereferenced.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace korvel::detail {

void Release(Tombstone* tombstone) {
    if (tombstone && --tombstone->holders == 0) delete tombstone;
}

void FailEmptyRef(const char* where) {
    Log::Fatal(fmt::format("used an empty reference in {}", where));
}

}  // namespace korvel::detail
