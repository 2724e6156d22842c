#pragma once

#include <string>

namespace korvel {

/// Opens a folder in the desktop's file browser. Does nothing when the game has no display.
void ShowInFileBrowser(const std::string& folder);

}  // namespace korvel
