#pragma once

namespace korvel {

/// Reports every shipped level that could not be played to its end. The build runs this.
void CheckLevels();

}  // namespace korvel
