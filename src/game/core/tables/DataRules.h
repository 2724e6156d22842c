#pragma once

namespace korvel {

/// Reads every table and default save, and reports what is wrong in them. The build runs this.
void CheckGameData();

}  // namespace korvel
