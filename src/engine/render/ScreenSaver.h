#pragma once

namespace korvel {

/// Keeps the display from dimming or sleeping for as long as the window is open.
void KeepScreenAwake();

}  // namespace korvel
