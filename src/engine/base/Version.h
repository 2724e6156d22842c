#pragma once

namespace korvel {

/// As the build gives it: "1.2.0".
const char* ProgramVersion();

}  // namespace korvel
