/*
 * Runs work in parallel and turns faults into reports and one overall result, so that a bad source
 * does not keep the others from being tried. Exceptions of other types pass through InParallel to
 * the caller.
 */
#include "bake/Fault.h"

#include <atomic>

#include "bake/Parallel.h"

namespace korvel::bake {

bool AttemptEach(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<bool> succeeded = true;
    InParallel(count, [&](size_t index) {
        try {
            work(index);
        } catch (const Fault& fault) {
            ContentError(fault.place, fault.field, fault.reason);
            succeeded = false;
        } catch (const Abandoned&) {
            succeeded = false;
        }
    });
    return succeeded;
}

}  // namespace korvel::bake
