/*
 * Notes a callback in the diary that all probes share before running its action, so whatever the
 * action triggers is written after it.
 */
#include "support/Probe.h"

namespace korvel {

REGISTER_COMPONENT(Probe);

void Probe::Write(const char* callback, const Action& action) {
    diary += node().name + "." + callback + " ";
    if (action) action();
}

}  // namespace korvel
