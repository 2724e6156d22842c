/*
 * Returns the text that the build supplies as `KORVEL_VERSION`.
 */
#include "engine/base/Version.h"

namespace korvel {

const char* ProgramVersion() {
    return KORVEL_VERSION;
}

}  // namespace korvel
